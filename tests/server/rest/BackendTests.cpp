/*
 * Drives the backend mostly through HTTP requests and checks both the answers and the player state
 * behind them. A battle result is first stored, either by the player through api/Battle/apply or
 * by the room server through RoomCalls::OutcomePath, and money comes later, when an
 * ApplyBattleResult action pays what is waiting. The tests reach token expiry, new days and the
 * end of a leaderboard period by moving the fixture's clock. GoogleTest builds the fixture anew
 * for each test, so no player, count or key carries over from one to the next.
 */
#include <gmock/gmock.h>
#include <jwt/jwt.hpp>

#include <thread>

#include "base/Files.h"
#include "base/Strings.h"
#include "battle_rules/contracts/BattleRequests.h"
#include "model/actions/ActionRules.h"
#include "model/rules/BattleAwards.h"
#include "server/rest/BackendFixture.h"

namespace Server {
namespace {

using RoomCalls::ToBody;

class Backend : public BackendFixture {
protected:
    /// What the backend gives the player for the battle she begins, asked under that key.
    ServiceTokenResponse BattleTokens(const RestPlayer& who, const std::string& key) {
        // The key ties the battle to its later result: the battle token names the battle by it,
        // and the offline permit holds only for a result sent under the same key. With an empty
        // key the battle has no name and the tests expect no permit.
        const auto answer = http({.method = "GET",
                                  .path = "api/auth/battle",
                                  .bearer = who.session.tokens.access_token,
                                  .idempotencyKey = key});
        return Json::Deserialize<ServiceTokenResponse>(answer.body);
    }

    /// The status of the player's won battle, sent as an offline result under that key, with the permit if any.
    int StoreOffline(const RestPlayer& who, const std::string& key, const std::string& permit = "") {
        // The body is the same 9000 damage win on each call, so two calls differ by player, key
        // and permit alone.
        return http({.method = "POST",
                     .path = "api/Battle/apply",
                     .bearer = who.session.tokens.access_token,
                     .body = ToBody(Victory(9000)),
                     .idempotencyKey = key,
                     .offlinePermit = permit})
            .status;
    }
};

// The encoder rewrites the text in place with the URL alphabet, drops the padding and returns the
// new length, to which the string is then cut. The single byte 0xFF, for example, becomes "/w=="
// and then "_w".
std::string Base64Uri(std::string_view bytes) {
    std::string text = jwt::base64_encode(bytes.data(), bytes.size());
    text.resize(jwt::base64_uri_encode(text.data(), text.size()));
    return text;
}

/// A token with these claims, signed with `key` as the backend signs its own.
std::string SignedToken(const std::string& key, const std::string& claims) {
    // The signature covers the encoded header and claims with the dot between them. The claims are
    // taken as raw text, so a test can sign values such as 1e30 that an ordinary token would not
    // hold.
    const std::string signedPart = Base64Uri(R"({"alg":"HS256","typ":"JWT"})") + "." + Base64Uri(claims);
    return signedPart + "." + Base64Uri(jwt::HMACSign<jwt::algo::HS256>::sign(key, signedPart).first);
}

// Each step goes to the backend and is replayed on a local copy, and the two documents must then
// be equal as text. The copy is carried on from step to step, so the order matters: a part is
// bought before it is installed, and a gold chest before it is opened.
TEST_F(Backend, TheGamesReplayOfEveryActionEqualsTheStoredDocument) {
    // The copy starts from the document received at login and reads the same clock as the backend,
    // so rules that depend on time come out alike on both sides.
    PlayerData copy(common, clock);
    copy.SetUser(player.session.player);
    copy.OnCommonDataLoaded();
    const int ship = copy.Player().CurrentShip;

    const auto act = [&](const std::string& action, const auto& data, auto replay) {
        const auto answer = player.Act(action, data);
        ASSERT_TRUE(answer.Success) << action << ": " << answer.Message;
        // A replay that can be called with the copy and the data is a plain rule. One that also
        // needs the backend's answer takes three arguments, and the unused third is what tells
        // them apart: a generic lambda of two parameters would pass this check and receive the
        // wrong arguments.
        if constexpr (std::is_invocable_v<decltype(replay), PlayerData&, decltype(data)>) {
            replay(copy, data);
        } else {
            replay(data, answer, nullptr);
        }
        ASSERT_EQ(copy.Document().Dump(1), player.Document().Dump(1)) << action;
    };
    const auto buyItem = [](PlayerData& own, const BuyItemActionData& data) { ActionRules::BuyItem(own, data); };
    // The kind of reward stands in the path and not in the data, so the replay has to capture it.
    const auto take = [](const char* type) {
        return [=](PlayerData& own, ActionData) { ActionRules::TakeReward(own, type); };
    };
    using namespace ActionRules;

    act(ActionPaths::InitTops, TopsActionData{"damage"}, InitTops);
    // Cyrillic letters and both kinds of quotes must survive the request and the storage
    // unchanged, or the two dumps would differ.
    act(ActionPaths::ChangeName, ChangeNameActionData{"Анна \"O'Malley\""}, ChangeName);
    act(ActionPaths::UpgradePart, UpgradePartActionData{ship, "hull"}, UpgradePart);
    act(ActionPaths::UpgradePart, UpgradePartActionData{ship, "hull"}, UpgradePart);
    // Whether the upgrade succeeds is read from the answer's chance_result and handed to the
    // replay, so the copy follows the backend's outcome instead of drawing its own.
    act(ActionPaths::UpgradeWeapon, UpgradeWeaponActionData{ship, "main", "ft36", "damage"},
        [&](auto data, auto answer, auto) { UpgradeWeapon(copy, data, answer.Result.Find("chance_result").AsBool()); });
    act(ActionPaths::BuyPremiumPart, PartActionData{ship, "main", "ft42"}, BuyPremiumPart);
    act(ActionPaths::InstallPart, PartActionData{ship, "main", "ft42"}, InstallPart);
    act(ActionPaths::BuySkin, SkinActionData{ship, "flags", 40}, BuySkin);
    act(ActionPaths::InstallSkin, SkinActionData{ship, "flags", 40}, InstallSkin);
    act(ActionPaths::BuyItem, BuyItemActionData{"shipyard", "ship_1_buy"}, buyItem);
    act(ActionPaths::ChangeCurrentShip, ChangeCurrentShipActionData{1}, ChangeCurrentShip);
    act(ActionPaths::BuyItem, BuyItemActionData{"orders", "chest_gold"}, buyItem);
    // The gold chest is the one just bought, and the silver one is opened for a video view. What a
    // chest holds depends on the range in the answer, which the replay takes over as it stands.
    for (const OpenChestActionData& chest : {OpenChestActionData{"gold", false}, {"silver", true}}) {
        act(ActionPaths::OpenChest, chest, [&](auto data, auto answer, auto) {
            OpenChest(copy, data, static_cast<int>(answer.Info.Find("range").AsInteger()));
        });
    }
    const auto views = [&] {
        return JsonValue::Parse(player.Post("api/player/adv").body).Find("advDailyViews").AsInteger();
    };
    // Read after the silver chest, which has spent a view of its own, so that the difference shows
    // the doubled gift alone.
    const auto viewsBefore = views();
    act(ActionPaths::TakeDaily, TakeDailyActionData{true, copy.Player().Awards.Daily.DailyId}, TakeDaily);
    EXPECT_EQ(views(), viewsBefore - 1);
    act(ActionPaths::CommercialView("freeGold"), ActionData{},
        [](PlayerData& own, ActionData) { CommercialView(own, "freeGold"); });
    act(ActionPaths::TakeReward("freeGold"), ActionData{}, take("freeGold"));
    // Both sides read this clock, so one skip brings the new day to the copy as well as to the
    // backend.
    clock.Skip(TimeSpan::FromDays(1));
    act(ActionPaths::TakeReward("commercial"), ActionData{}, take("commercial"));

    ASSERT_EQ(player.Post("api/Battle/apply", ToBody(Victory(9000))).status, 200);
    // The copy gets the result directly, as the backend got it by the request. That only puts it
    // among the waiting results; the silver comes with the collection below.
    BattleAwards::ApplyResult(copy, Victory(9000));
    const int silver = copy.Player().Money.Silver;
    const auto collect = [&](auto, auto answer, auto) { ApplyBattleResult(copy, answer); };
    act(ActionPaths::ApplyBattleResult, ApplyBattleResultData{}, collect);
    const int paid = copy.Player().Money.Silver;
    EXPECT_GT(paid, silver);
    // Nothing is waiting any more, so a second collection still succeeds but leaves the silver as
    // it was.
    act(ActionPaths::ApplyBattleResult, ApplyBattleResultData{}, collect);
    EXPECT_EQ(copy.Player().Money.Silver, paid);
    EXPECT_EQ(player.Post("api/player/offline").body, R"({"offline":1,"limit":1})");
}

TEST_F(Backend, OfflineResultsAreTakenOnlyForTheBattlesAllowedAndWithinWhatTheyCouldBring) {
    const RestPlayer fresh(http);
    const auto offline = [&] {
        return JsonValue::Parse(fresh.Post("api/player/offline").body).Find("limit").AsInteger();
    };
    const auto silver = [&] { return fresh.State().Money.Silver; };
    // Measures one battle from storing to payment. The silver is read before the result is stored
    // and again after the collection, so the difference includes whatever bonuses came with the
    // payment. Nothing else may be waiting when it is called, or that would be counted too.
    const auto paid = [&](const std::function<int()>& store) {
        const int before = silver();
        EXPECT_EQ(store(), 200);
        EXPECT_TRUE(fresh.Act(ActionPaths::ApplyBattleResult, ApplyBattleResultData{}).Success);
        return silver() - before;
    };
    const auto storeOffline = [&] { return fresh.Post("api/Battle/apply", ToBody(Victory(9000))).status; };
    // The room server referees an online battle, and its result counts no offline battle.
    const auto storeOnline = [&] {
        // The player asks for the token with her own access, and the result is then posted under
        // the room server's key. The token inside the body tells the backend whose battle it was.
        const auto token = Json::Deserialize<ServiceTokenResponse>(fresh.Get("api/auth/battle").body).battle_token;
        return http({"POST", RoomCalls::OutcomePath, RoomKey, ToBody(RoomCalls::Outcome{token, Victory(9000)})}).status;
    };
    const int limit = common.OfflineResponse.Limit;

    // What honest battles pay, as they did before any of this was checked.
    EXPECT_EQ(paid(storeOffline), 2000);
    EXPECT_EQ(paid(storeOnline), 1700);

    // The most that the first ship's guns could deal in the six minutes of a battle is some 490,000.
    const struct {
        int damage, kills, status;
    } cases[] = {{1'000'000, 2, 400}, {500'000, 2, 400}, {9000, 21, 400}, {9000, 20, 200}};
    // The two bounds are tried apart, with the other figure kept harmless. 500'000 damage is a
    // little over what the guns could deal, and 21 kills is one more than the 20 that still pass.
    // The last case is accepted, so it waits for payment and counts as an offline battle.
    for (const auto& [damage, kills, status] : cases) {
        auto result = Victory(damage);
        result.Statistics.Kills = kills;
        EXPECT_EQ(fresh.Post("api/Battle/apply", ToBody(result)).status, status) << damage << " " << kills;
    }
    while (offline() < limit) ASSERT_EQ(storeOffline(), 200);
    // Pays what the loop stored. With nothing left waiting, a change in silver after the refused
    // result could come only from that result.
    EXPECT_TRUE(fresh.Act(ActionPaths::ApplyBattleResult, ApplyBattleResultData{}).Success);
    const int before = silver();
    EXPECT_EQ(storeOffline(), 409);
    EXPECT_TRUE(fresh.Act(ActionPaths::ApplyBattleResult, ApplyBattleResultData{}).Success);
    EXPECT_EQ(silver(), before);
    EXPECT_EQ(offline(), limit);
    // The limit binds offline results alone: a battle refereed by the room server still pays when
    // it is used up.
    EXPECT_GT(paid(storeOnline), 0);
}

// Each battle's payment names it, so that a result that reaches the backend late is paid on its own battle's terms and
// not on the next one's. A result that names no battle (its token, or its game, from before battles were named, as a
// room server's kept result may be) is paid by whichever payment comes first, as every result was before.
TEST_F(Backend, APaymentThatNamesItsBattlePaysThatOneAndThoseThatNameNone) {
    const RestPlayer fresh(http);
    const auto storeOnline = [&](const std::string& battle) {
        const RoomCalls::Outcome outcome{BattleTokens(fresh, battle).battle_token, Victory(9000)};
        return http({"POST", RoomCalls::OutcomePath, RoomKey, ToBody(outcome)}).status;
    };
    // The battle's name is added behind the usual parameters. With nullopt the list stays as it
    // was, which is what a game that does not name its battles sends.
    const auto pay = [&](std::optional<std::string> battle, bool doubled) {
        ActionRequest request{.action_name = ActionPaths::ApplyBattleResult,
                              .parameters = GetParams(ApplyBattleResultData{doubled, false})};
        if (battle) request.parameters->push_back(Json::FromObject(*battle));
        const auto answer = fresh.Post("api/player/action", Json::Serialize(request));
        EXPECT_EQ(answer.status, 200) << answer.body;
        return Json::Deserialize<TransactionResult>(answer.body);
    };
    const auto silver = [&] { return fresh.State().Money.Silver; };
    const auto count = [](const TransactionResult& paid, const char* key) { return paid.Info.Find(key).AsInteger(); };

    ASSERT_EQ(storeOnline("first"), 200);
    ASSERT_EQ(storeOnline("second"), 200);
    const int before = silver();
    // The second battle is paid although the first was stored before it, which shows that the name
    // decides and not the order. The first stays behind as the one waiting result.
    auto paid = pay("second", false);
    EXPECT_GT(silver(), before);
    EXPECT_EQ(count(paid, OutcomeKeys::BattlesPaid), 1);
    EXPECT_EQ(count(paid, OutcomeKeys::NamedBattlesPaid), 1);
    ASSERT_EQ(fresh.State().BattleResults.size(), 1u);

    // Not on the backend yet: nothing is paid, and no video view is spent on it.
    const auto views = [&] {
        return JsonValue::Parse(fresh.Post("api/player/adv").body).Find("advDailyViews").AsInteger();
    };
    const auto viewsBefore = views();
    // Doubling costs a video view, so this asks for it to show that a payment which finds no
    // result leaves the views alone.
    paid = pay("third", true);
    EXPECT_EQ(count(paid, OutcomeKeys::BattlesPaid), 0);
    EXPECT_EQ(views(), viewsBefore);

    // One without a name goes with the next payment, on its terms.
    ASSERT_EQ(storeOnline(""), 200);
    ASSERT_EQ(storeOnline("third"), 200);
    const int beforePair = silver();
    // Three results are waiting here: "first", the one without a name and "third". The first two
    // are paid, which gives the counts of 2 paid and 1 named below, and "third" is left for its
    // own payment.
    paid = pay("first", true);
    // Both doubled: 2 x 2 x 900 silver for 9000 damage, and the ranks 2, 3 and 4 that their experience reaches
    // (800 + 1000 + 1200). The win bonus was taken by the first payment, and its period is not over.
    EXPECT_EQ(silver() - beforePair, 4 * 900 + 800 + 1000 + 1200);
    EXPECT_EQ(count(paid, OutcomeKeys::BattlesPaid), 2);
    EXPECT_EQ(count(paid, OutcomeKeys::NamedBattlesPaid), 1);
    EXPECT_EQ(fresh.State().BattleResults.size(), 1u);

    // A game from before battles were named names none, and is paid all.
    ASSERT_EQ(storeOnline("fourth"), 200);
    // "third" and "fourth" are both waiting, and a request without a name takes them together.
    paid = pay(std::nullopt, false);
    EXPECT_EQ(count(paid, OutcomeKeys::BattlesPaid), 2);
    // The count of named battles is in the answer only when the request named one, so its absence
    // differs from a count of 0.
    EXPECT_TRUE(paid.Info.Find(OutcomeKeys::NamedBattlesPaid).IsNull());
    EXPECT_TRUE(fresh.State().BattleResults.empty());
}

// The game sends a result again when it heard no answer, which may be because the answer alone was lost.
TEST_F(Backend, AnOfflineResultSentAgainUnderItsKeyIsStoredOnce) {
    const RestPlayer fresh(http);
    const auto store = [&](const std::string& key) { return StoreOffline(fresh, key); };
    const auto waiting = [&] { return fresh.State().BattleResults.size(); };
    const auto offline = [&] {
        return JsonValue::Parse(fresh.Post("api/player/offline").body).Find("limit").AsInteger();
    };

    // The repeats are answered 200 like the first, so the game can stop sending, yet one result
    // waits and one offline battle is counted.
    for (int sent = 0; sent < 3; ++sent) EXPECT_EQ(store("first"), 200);
    EXPECT_EQ(waiting(), 1u);
    EXPECT_EQ(offline(), 1);
    EXPECT_EQ(store("second"), 200);
    // The first key comes back after another one was used, so remembering just the latest key
    // would not be enough: the result would be stored again and three would wait.
    EXPECT_EQ(store("first"), 200);
    EXPECT_EQ(waiting(), 2u);
    // Results that come without a key are each their own.
    EXPECT_EQ(store(""), 200);
    EXPECT_EQ(store(""), 200);
    EXPECT_EQ(waiting(), 4u);
    EXPECT_EQ(offline(), 4);
}

// A result may wait on the device while the player fights on; it is judged by what the backend allowed when its
// battle began, not by the counts that moved meanwhile, and the permit is good for that one result alone.
TEST_F(Backend, AnOfflineResultIsJudgedByThePermitThatItsBattleBeganWith) {
    const RestPlayer fresh(http);
    const int limit = common.OfflineResponse.Limit;
    const auto tokens = [&](const std::string& key) { return BattleTokens(fresh, key); };
    const auto storeOnline = [&] {
        const RoomCalls::Outcome outcome{tokens("").battle_token, Victory(9000)};
        return http({"POST", RoomCalls::OutcomePath, RoomKey, ToBody(outcome)}).status;
    };
    const auto storeOffline = [&](const std::string& key, const std::string& permit) {
        return StoreOffline(fresh, key, permit);
    };
    // This count rises when a result is stored, before any payment, so the loop below can reach
    // the limit without collecting anything.
    const auto battles = [&] { return fresh.State().Statistics.Battles; };

    while (battles() < limit) ASSERT_EQ(storeOnline(), 200);
    EXPECT_TRUE(tokens("").offline_permit.empty()) << "a permit for no result";
    // The count stands exactly at the limit and a permit is still given. After one more battle, at
    // limit + 1, the request for "later" gets none.
    const std::string permit = tokens("kept").offline_permit;
    ASSERT_FALSE(permit.empty());
    // The battle after it was fought online, and its result came first.
    ASSERT_EQ(storeOnline(), 200);
    ASSERT_EQ(battles(), limit + 1);
    EXPECT_TRUE(tokens("later").offline_permit.empty());

    // Clears the online results out of the way, so that the payment further down counts the kept
    // one alone.
    ASSERT_TRUE(fresh.Act(ActionPaths::ApplyBattleResult, ApplyBattleResultData{}).Success);

    // Three ways to miss: no permit, the permit under another key, and the permit with a character
    // added. Each gets 409 because the player is past the limit by now and only the intact permit
    // under its own key would lift that.
    EXPECT_EQ(storeOffline("kept", ""), 409);
    EXPECT_EQ(storeOffline("other", permit), 409);
    EXPECT_EQ(storeOffline("kept", permit + "x"), 409);
    const int silver = fresh.State().Money.Silver;
    EXPECT_EQ(storeOffline("kept", permit), 200);
    // Sent again, the result gets the same 200 but is not stored twice: the payment below finds 1
    // battle, and the count ends at limit + 2 and not at limit + 3.
    EXPECT_EQ(storeOffline("kept", permit), 200);
    const auto paid = fresh.Act(ActionPaths::ApplyBattleResult, ApplyBattleResultData{});
    ASSERT_TRUE(paid.Success);
    EXPECT_EQ(paid.Info.Find(OutcomeKeys::BattlesPaid).AsInteger(), 1);
    EXPECT_GT(fresh.State().Money.Silver, silver);
    EXPECT_EQ(battles(), limit + 2);
    EXPECT_EQ(fresh.Act(ActionPaths::ApplyBattleResult, ApplyBattleResultData{})
                  .Info.Find(OutcomeKeys::BattlesPaid)
                  .AsInteger(),
              0);

    // Nor does a permit take more offline results than the limit.
    const RestPlayer other(http);
    // This permit is taken before any battle, then the limit is filled with offline results sent
    // without a key. The permit is genuine and its key matches, so the refusal comes from the
    // limit itself.
    const std::string otherPermit = BattleTokens(other, "last").offline_permit;
    ASSERT_FALSE(otherPermit.empty());
    for (int stored = 0; stored < limit; ++stored) ASSERT_EQ(StoreOffline(other, ""), 200);
    EXPECT_EQ(StoreOffline(other, "last", otherPermit), 409);
}

TEST_F(Backend, BadRequestsAreRefusedAndChangeNothing) {
    const auto action = [](const char* name, const char* parameters) {
        // Doubled braces are fmt's way to write one brace, so "/no/such" with "[]" becomes
        // {"action_name":"/no/such","parameters":[]}.
        return fmt::format(R"({{"action_name":"{}","parameters":{}}})", name, parameters);
    };
    // The id is taken from the catalogue, so the path leads to a real exchange and the refusal has
    // to come from the amounts.
    const std::string exchange = "api/player/new/exchange/" + common.ExchangesData.at(0).Id.ToString();
    const struct {
        std::string path, body;
        // A 400 means the body or path could not be taken as a request, and 413 that the body was
        // too long. A 200 means it was read but the rules refused it, which shows in the body. The
        // 15000 brackets are short enough to pass the size check, so it is their nesting that must
        // be refused.
        int status;
    } cases[] = {
        {"api/player/action", "{", 400},
        {"api/player/action", std::string(15000, '['), 400},
        {"api/player/action", std::string(20000, ' '), 413},
        {"api/player/action", action("/no/such", "[]"), 200},
        {"api/player/action", action("/change_name", "[7]"), 200},
        {"api/player/action", action("/ships/upgrade/upgrade_part", R"([0,"../../money"])"), 200},
        {"api/player/action", action("/chests/open", R"(["vip",true])"), 200},
        {"api/player/action", action("/awards/daily/take", "[false,999]"), 200},
        {"api/player/action", action("/offers/buy", R"(["nothing"])"), 200},
        {exchange, R"({"source":0,"target":1,"value":-5000})", 200},
        {exchange, R"({"source":1,"target":0,"value":5})", 200},
        {"api/Battle/apply", "\xdd\xff\xff\xff\xff", 400},
        {"api/Battle/apply", ToBody(Victory(-1)), 400},
        {"api/Queue/nonsense/enqueue", "", 400},
        {"api/auth/bind", "{}", 409},
        {"api/auth/token", R"({"aId":""})", 400},
    };
    const auto before = player.Document().Dump();
    for (const auto& [path, body, status] : cases) {
        const auto answer = player.Post(path, body);
        EXPECT_EQ(answer.status, status) << path << " " << body.substr(0, 80);
        // Refusals under status 200 can be told from successes by the body alone, so no field in
        // it may be true.
        EXPECT_THAT(answer.body, testing::Not(testing::HasSubstr(":true"))) << body.substr(0, 80);
    }
    EXPECT_EQ(player.Document().Dump(), before);
}

TEST_F(Backend, EachTokenOpensOnlyItsOwnDoors) {
    const RestPlayer other(http);
    const auto access = player.session.tokens.access_token;
    const auto service = Json::Deserialize<ServiceTokenResponse>(player.Get("api/auth/battle").body);
    const auto get = [&](const char* path, const std::string& token) { return http({"GET", path, token}).status; };
    const auto enter = [&](const std::string& key, const std::string& token) {
        return http({"POST", RoomCalls::EntryPath, key, ToBody(RoomCalls::EntryRequest{token})}).status;
    };
    const auto othersToken = other.session.tokens.access_token;
    // Header and claims of one valid token with the signature of another: both halves come from
    // the backend, but they do not belong together.
    const auto spliced = access.substr(0, access.rfind('.')) + othersToken.substr(othersToken.rfind('.'));

    // The path is written in other letter case here and still has to be found.
    EXPECT_EQ(get("API/Player", access), 200);
    for (const auto& token : {std::string(), spliced, service.battle_token, service.profile_token}) {
        EXPECT_EQ(get("api/player", token), 401);
    }
    EXPECT_NE(other.Document().Find("_id"), player.Document().Find("_id"));

    // Claims that no token of ours holds, signed with the backend's own key and with a forged signature.
    const std::string key(Strings::Trim(ReadFile(folder.Path() / "token.key")));
    const auto id = player.Document().Find("_id").AsString();
    for (const char* until : {"1e30", "-1e30", "18446744073709551615", "4102444800.5", "\"4102444800\"", "null"}) {
        const auto claims = fmt::format(R"({{"kind":"Access","sub":"{}","until":{}}})", id, until);
        const auto token = SignedToken(key, claims);
        EXPECT_EQ(get("api/player", token), 401) << claims;
        // The same claims under the signature of the player's real token, which was made for other
        // claims.
        EXPECT_EQ(get("api/player", token.substr(0, token.rfind('.')) + access.substr(access.rfind('.'))), 401);
    }
    // The counterpart to the refused ones: the same claims with a plain whole number as the time
    // are accepted. This proves that the others failed by their "until" and not by the way the
    // test signs.
    EXPECT_EQ(
        get("api/player", SignedToken(key, fmt::format(R"({{"kind":"Access","sub":"{}","until":4102444800}})", id))),
        200);
    EXPECT_EQ(get("api/profile", service.profile_token), 200);
    EXPECT_EQ(enter(RoomKey, service.battle_token), 200);
    EXPECT_EQ(enter(RoomKey, service.profile_token), 401);
    EXPECT_EQ(enter(access, service.battle_token), 401);
    // The battle token worked a moment ago and is refused six minutes later, with nothing else
    // changed.
    clock.Skip(TimeSpan::FromMinutes(6));
    EXPECT_EQ(enter(RoomKey, service.battle_token), 401);

    clock.Skip(TimeSpan::FromDays(31));
    EXPECT_EQ(get("api/player", access), 401);
    const auto refresh = Json::Serialize(RefreshTokenRequest{player.session.tokens.refresh_token});
    // The refresh token outlives the access token, which has just been refused, but it is good for
    // one use: the same token sent again gets 401.
    EXPECT_EQ(player.Post("api/auth/refresh_token", refresh).status, 200);
    EXPECT_EQ(player.Post("api/auth/refresh_token", refresh).status, 401);

    // The server is closed before its database file is read. The device's id is what a player logs
    // in with, so it must not stand there as plain text.
    backend.reset();
    EXPECT_THAT(ReadFile(Accounts::DatabaseFile(folder.Path())), testing::Not(testing::HasSubstr(RichDevice)));
}

TEST_F(Backend, OnlyTheRoomServersKeyOpensTheRoomCalls) {
    // A valid token goes into the bodies, so that a 401 below can be due to the key alone.
    const auto battleToken = Json::Deserialize<ServiceTokenResponse>(player.Get("api/auth/battle").body).battle_token;
    const std::pair<const char*, std::string> calls[] = {
        {RoomCalls::SettingsPath, ToBody(::Contracts::BattleSettingsRequest{})},
        {RoomCalls::EntryPath, ToBody(RoomCalls::EntryRequest{battleToken})},
        {RoomCalls::OutcomePath, ToBody(RoomCalls::Outcome{battleToken, Victory(100)})},
    };
    // Near misses of the right key: empty, one character short, one too many and in capitals. With
    // them come two tokens that are valid elsewhere but are no room key.
    const std::string keys[] = {"",         "room-ke", "room-keyy", "ROOM-KEY", player.session.tokens.access_token,
                                battleToken};
    const auto before = player.Document().Dump();
    for (const auto& [path, body] : calls) {
        for (const std::string& key : keys) {
            const Response answer = http({"POST", path, key, body});
            EXPECT_EQ(answer.status, 401) << path << " with the key " << key;
            // An answer that repeated the key it was given would fail here too, as "room-keyy"
            // contains the right one.
            EXPECT_THAT(answer.body, testing::Not(testing::HasSubstr(RoomKey)));
        }
    }
    EXPECT_EQ(player.Document().Dump(), before);
    // The same bodies pass under the right key, which shows that nothing but the key was wrong
    // before. One outcome was accepted, so one result waits; the refused calls left none.
    for (const auto& [path, body] : calls) EXPECT_EQ(http({"POST", path, RoomKey, body}).status, 200) << path;
    EXPECT_THAT(player.State().BattleResults, testing::SizeIs(1));
}

TEST_F(Backend, ConcurrentRequestsCannotSpendTheSameMoneyTwice) {
    const int price = common.Orders.at("chest_gold").Price->As<MoneyPrice>()->Value;
    const auto before = player.State();
    std::atomic<int> bought;
    {
        // The threads are joined when this vector goes out of scope, so the count is final before
        // it is compared below. Each client buys until its first refusal, which comes when the
        // gold no longer covers the price.
        std::vector<std::jthread> clients;
        for (int i = 0; i < 8; ++i) {
            clients.emplace_back([&] {
                while (player.Act(ActionPaths::BuyItem, BuyItemActionData{"orders", "chest_gold"}).Success) ++bought;
            });
        }
    }
    // Whole-number division: with 1000 gold and a price of 300, for instance, 3 purchases would
    // fit and 100 gold would be left. A larger count would mean that two requests had spent the
    // same gold.
    EXPECT_EQ(bought, before.Money.Gold / price);
    EXPECT_EQ(player.State().Chests.Gold, before.Chests.Gold + bought);
}

TEST_F(Backend, AChangeSentAgainUnderItsIdIsAnsweredAlikeAndAppliedOnce) {
    const int price = common.Orders.at("chest_gold").Price->As<MoneyPrice>()->Value;
    const std::string buy = Json::Serialize(ActionRequest{
        .action_name = ActionPaths::BuyItem, .parameters = GetParams(BuyItemActionData{"orders", "chest_gold"})});
    // The body is the same on each call, so the id alone tells the backend whether this is a
    // repeat or a new purchase.
    const auto send = [&](const RestPlayer& who, const std::string& id) {
        return http({.method = "POST",
                     .path = "api/player/action",
                     .bearer = who.session.tokens.access_token,
                     .body = buy,
                     .correlationId = id});
    };
    const auto before = player.State();

    const Response first = send(player, "id-1");
    ASSERT_EQ(first.status, 200) << first.body;
    const Response again = send(player, "id-1");
    // The repeat must get the stored answer word for word, not a refusal or a second purchase, so
    // both status and body are compared.
    EXPECT_EQ(std::pair(again.status, again.body), std::pair(first.status, first.body));
    EXPECT_EQ(player.State().Chests.Gold, before.Chests.Gold + 1);

    // Sent again while the first is still being served.
    std::vector<Response> together(8);
    {
        std::vector<std::jthread> clients;
        // Each thread writes to its own element, so the vector needs no lock. Its size must stay
        // fixed while they run, because they hold references into it.
        for (auto& answer : together) clients.emplace_back([&] { answer = send(player, "id-2"); });
    }
    EXPECT_THAT(together, testing::Each(testing::Field(&Response::body, together[0].body)));
    EXPECT_EQ(player.State().Chests.Gold, before.Chests.Gold + 2);

    EXPECT_EQ(send(player, "id-3").status, 200) << "a new id is a new request";
    EXPECT_EQ(player.State().Chests.Gold, before.Chests.Gold + 3);
    EXPECT_EQ(player.State().Money.Gold, before.Money.Gold - 3 * price);

    // Another player's request of the same id is her own.
    const RestPlayer other(http, RichDevice + std::string("-other"));
    const int otherChests = other.State().Chests.Gold;
    const Response hers = send(other, "id-1");
    ASSERT_EQ(hers.status, 200) << hers.body;
    // A new player may not have the gold for the chest, so the expected count follows her own
    // answer. Either way she must not be given the first player's reply.
    EXPECT_EQ(other.State().Chests.Gold,
              otherChests + (Json::Deserialize<TransactionResult>(hers.body).Success ? 1 : 0));
}

TEST_F(Backend, ASecondServerGetsNeitherTheFolderNorThePort) {
    // The second attempt gets a folder that no server holds, so its failure can come only from the
    // port.
    const TempFolder elsewhere;
    EXPECT_THROW(BackendServer({folder.Path()}, {}, clock), std::runtime_error);
    EXPECT_THROW(BackendServer({elsewhere.Path()}, {.port = backend->Port()}, clock), std::runtime_error);
}

TEST_F(Backend, LeaderboardPrizesArriveOnceAfterThePeriod) {
    RestPlayer rival(http);
    for (const auto& [who, damage] : {std::pair{&player, 50'000}, {&rival, 70'000}}) {
        who->Act(ActionPaths::InitTops, TopsActionData{"damage"});
        who->Post("api/Battle/apply", ToBody(Victory(damage)));
        // Entering twice must not add the score twice or list the player twice: the table below
        // has two players, and this one has 50'000.
        for (int repeat = 0; repeat < 2; ++repeat) who->Act(ActionPaths::EnterTops, TopsActionData{"damage"});
    }
    const auto table = Json::Deserialize<TopState>(player.Get("api/top/damage").body);
    ASSERT_EQ(table.Players.size(), 2u);
    EXPECT_EQ(table.Players.at(player.Document().Find("_id").AsString()).Score, 50'000);

    // Moves to one second past the end of the period, when the prizes are due.
    clock.Skip(table.EndTime.AddSeconds(1) - clock.UtcNow());
    player.LogIn();
    // The second login must not bring the prize again. With 50'000 against the rival's 70'000 the
    // player came second, and the message gives her prize as 1.
    player.LogIn();
    EXPECT_EQ(player.Document().Find("messages").Dump(), R"([{"type":"top_award","top":"damage","prize":1}])");
    EXPECT_TRUE(player.Act(ActionPaths::ApplyMessages).Success);
    EXPECT_TRUE(Json::Deserialize<TopState>(player.Get("api/top/damage").body).Players.empty());
}

TEST_F(Backend, OneAddressMakesOnlySoManyNewPlayersInAnHour) {
    const auto logIn = [&](const std::string& device, const std::string& from) {
        // Goes straight to the handler instead of through HTTP, because there the sender's address
        // would be loopback on each call, and this test has to choose it.
        return backend->Api().Handle({.method = "POST",
                                      .path = "api/auth/token",
                                      .body = Json::Serialize(GTokenAndAndroidId{NoToken, device}),
                                      .from = from});
    };
    const int allowed = NewcomerLimits{}.playersPerAddress;
    for (int i = 0; i < allowed; ++i) ASSERT_EQ(logIn(fmt::format("device number {:04}", i), "192.0.2.7").status, 200);

    const auto refused = logIn("one device too many", "192.0.2.7");
    EXPECT_EQ(refused.status, 429);
    EXPECT_THAT(refused.body, testing::HasSubstr("as many as one address may: the next can be made in 60 minutes"));
    EXPECT_EQ(refused.retryAfterSeconds, 3600);
    // The wait was 3600 seconds, and 3600 - 1501 leaves the 2099 expected below.
    clock.Advance(TimeSpan::FromSeconds(1'501));
    EXPECT_EQ(logIn("one device too many", "192.0.2.7").retryAfterSeconds, 2'099) << "the wait runs down";
    EXPECT_EQ(logIn("device number 0000", "192.0.2.7").status, 200) << "a known device still logs in";
    EXPECT_EQ(logIn("one device too many", "192.0.2.8").status, 200) << "another address has its own count";
    EXPECT_EQ(logIn("yet another device", "2001:db8:1:2:3::9").status, 200);
    EXPECT_EQ(logIn("and one more device", "").status, 200) << "the process's own calls are not counted";

    // 36 minutes are 2160 seconds, and with the 1501 before them 3661 have passed, so the hour is
    // over and the address may make a new player again.
    clock.Advance(TimeSpan::FromMinutes(36));
    EXPECT_EQ(logIn("one device too many", "192.0.2.7").status, 200);
}

TEST_F(Backend, FreshPlayersOfOneAddressTakeOnlyOnePlaceOnABoardUntilTheyFightOnline) {
    // The rich player was made before addresses were kept, like every player of an older data folder.
    std::vector<std::unique_ptr<RestPlayer>> fresh;
    for (int i = 0; i < 3; ++i) fresh.push_back(std::make_unique<RestPlayer>(http));
    // InitTops has to come before the battle, so that its damage counts for the board, and
    // EnterTops after it, to put the score there.
    const auto enter = [&](const RestPlayer& who, int damage) {
        who.Act(ActionPaths::InitTops, TopsActionData{"damage"});
        ASSERT_EQ(who.Post("api/Battle/apply", ToBody(Victory(damage))).status, 200);
        who.Act(ActionPaths::EnterTops, TopsActionData{"damage"});
    };
    enter(player, 50'000);
    for (int i = 0; i < 3; ++i) enter(*fresh[i], 60'000 + 10'000 * i);
    const auto listed = [&] {
        // Keyed by score so that the expected board can be written down in order. This works
        // because the scores in this test are all different; equal ones would fall together.
        std::map<int, std::string> byScore;
        for (const auto& [id, entry] : Json::Deserialize<TopState>(player.Get("api/top/damage").body).Players)
            byScore[entry.Score] = id;
        return byScore;
    };
    const auto idOf = [](const RestPlayer& who) { return who.session.player.Find("_id").AsString(); };
    // The three fresh players scored 60'000, 70'000 and 80'000 from one address, and the best of
    // them holds its place. The rich player has no address on record and is listed beside them
    // with less.
    EXPECT_EQ(listed(), (std::map<int, std::string>{{50'000, idOf(player)}, {80'000, idOf(*fresh[2])}}));

    // A result from the room server makes a player of its own.
    const auto token = Json::Deserialize<ServiceTokenResponse>(fresh[0]->Get("api/auth/battle").body).battle_token;
    ASSERT_EQ(http({"POST", RoomCalls::OutcomePath, RoomKey, ToBody(RoomCalls::Outcome{token, Victory(100)})}).status,
              200);
    // She has to enter again after the online battle to be listed. The board then holds three: the
    // rich player, the best of the fresh ones and her.
    enter(*fresh[0], 1000);
    EXPECT_EQ(listed().size(), 3u);

    const auto table = Json::Deserialize<TopState>(player.Get("api/top/damage").body);
    clock.Skip(table.EndTime.AddSeconds(1) - clock.UtcNow());
    // The fresh player at index 1 had 70'000, more than the rich player's 50'000, yet was not
    // listed. The prize goes by the board and not by the score.
    for (auto* who : {&player, fresh[1].get()}) who->LogIn();
    EXPECT_EQ(player.Document().Find("messages").Size(), 1u);
    EXPECT_EQ(fresh[1]->Document().Find("messages").Size(), 0u) << "an unlisted player wins no prize";
}

TEST_F(Backend, ANameFromBeforeNamesWereCheckedIsShownWithoutItsControls) {
    player.Act(ActionPaths::InitTops, TopsActionData{"damage"});
    ASSERT_EQ(player.Post("api/Battle/apply", ToBody(Victory(5000))).status, 200);
    player.Act(ActionPaths::EnterTops, TopsActionData{"damage"});
    // The server has to let go of the folder before the stored record can be edited. The board
    // entry made above stays in the folder and is read by the next server.
    backend.reset();
    EditStoredPlayer(folder.Path(), RichDevice, clock, [](Account& account) {
        // The length is given because the name has a zero byte inside, where a plain C string
        // would end. It counts UTF-8 bytes: 4 for Anne, 1 each for the line break and the zero, 5
        // for Bonny, 3 and 2 for the two escaped characters and 1 for the last sign, 17 in all.
        account.player.Update("name", std::string(std::string_view("Anne\n\0Bonny\u202e\u0085!", 17)));
    });
    backend = std::make_unique<BackendServer>(RestApiOptions{folder.Path(), RoomKey, 1}, HttpHostOptions{}, clock);
    // The new server has its own port, so this hides the fixture's transport, which was made for
    // the old one.
    const Transport http = OverHttp(backend->Port());

    const RestPlayer other(http);
    const auto table = Json::Deserialize<TopState>(other.Get("api/top/damage").body);
    ASSERT_EQ(table.Players.size(), 1u);
    const PlayerTopState& listed = table.Players.begin()->second;
    // The player has not logged in since the edit, so the board and the profile must clean the
    // name themselves. His login comes last, since it cleans the stored name and would hide a
    // fault in the other two.
    EXPECT_EQ(listed.Name, "AnneBonny!");
    EXPECT_EQ(Json::Deserialize<ProfileResponse>(http({"GET", "api/profile", listed.ProfileToken}).body).Name,
              "AnneBonny!");
    EXPECT_EQ(RestPlayer(http, RichDevice).State().Name, "AnneBonny!") << "cleaned when he logs in";
}

TEST_F(Backend, VideoViewsRunOutAndComeBackWithBattlesAndDays) {
    const auto views = [&] {
        return JsonValue::Parse(player.Post("api/player/adv").body).Find("advDailyViews").AsInteger();
    };
    const auto takeDaily = [&](bool doubled) {
        return player.Act(ActionPaths::TakeDaily, TakeDailyActionData{doubled, player.State().Awards.Daily.DailyId})
            .Success;
    };
    // The cap of 20 ends the loop if the views should not run out. Seven openings use up the day's
    // views.
    int opened = 0;
    while (opened < 20 && player.Act(ActionPaths::OpenChest, OpenChestActionData{"silver", true}).Success) ++opened;
    EXPECT_EQ(opened, 7);
    EXPECT_FALSE(takeDaily(true));
    // The refused doubling has not used up the gift, so it can still be taken without a view.
    EXPECT_TRUE(takeDaily(false));
    player.Post("api/Battle/apply", ToBody(Victory(1)));
    EXPECT_EQ(views(), 1);
    clock.Skip(TimeSpan::FromDays(1));
    // One view was left from the battle, and the new day makes it 7 and not 8: the count is set
    // afresh, not added to.
    EXPECT_EQ(views(), 7);
}

TEST_F(Backend, ADailyGiftEndsAndAnotherBeginsTheDayAfter) {
    const int first = player.State().Awards.Daily.DailyId;
    const auto take = [&] {
        return player.Act(ActionPaths::TakeDaily, TakeDailyActionData{false, player.State().Awards.Daily.DailyId})
            .Success;
    };
    // Finds the catalogue entry of the gift the player has now, to learn from its counter how long
    // it runs.
    const int days = std::ranges::find(common.DailyAwards, first, &DailyGiftData::Id)->DaysCounter.Maximum;
    // Both ends are included, so the gift is taken one time more than the maximum: a maximum of 6
    // would give seven days. On each day the second try must fail, even after another login.
    for (int day = 0; day <= days; ++day) {
        player.LogIn();
        EXPECT_TRUE(take()) << day;
        player.LogIn();
        EXPECT_FALSE(take()) << day;
        clock.Skip(TimeSpan::FromDays(1));
    }
    EXPECT_NE(player.State().Awards.Daily.DailyId, first);
}

TEST_F(Backend, OffersAndTheCommunityRewardAreGivenOnce) {
    // Ten battles are stored first so that there are offers to look at. The check below keeps the
    // loop from passing on an empty list.
    for (int battle = 0; battle < 10; ++battle) player.Post("api/Battle/apply", ToBody(Victory(1)));
    const auto offers = [&] {
        return Json::Deserialize<OffersResponse>(player.Post("api/offers/get", "{}").body).Offers;
    };
    ASSERT_FALSE(offers().empty());
    // The list is fetched once, before the first purchase, so offers that disappear as they are
    // bought do not disturb the loop.
    for (const auto& offer : offers()) {
        EXPECT_TRUE(player.Act(ActionPaths::BuyOffer, BuyOfferActionData{offer.Id}).Success);
        EXPECT_FALSE(player.Act(ActionPaths::BuyOffer, BuyOfferActionData{offer.Id}).Success);
    }
    EXPECT_TRUE(offers().empty());

    const auto join = "api/player/new/join_community/" + common.SocialPopupsData.at(0).Id.ToString();
    EXPECT_EQ(player.Post(join).body, R"({"awardApplied":true})");
    // Joining again is answered without an error, but the reward is not given a second time.
    EXPECT_EQ(player.Post(join).body, R"({"awardApplied":false})");
}

}  // namespace
}  // namespace Server
