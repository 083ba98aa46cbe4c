/*
 * Adds the routes through which a player reads and changes their own state, and a visitor sees a
 * profile. A handler works on the account that the call carries and returns the answer's body; its
 * changes are saved afterwards unless it drops the account. Most shipyard routes share one
 * wrapper, which builds the queue over that account, applies the route's change and describes the
 * outcome.
 */
#include "base/Strings.h"
#include "server/rest/RestApi.h"
#include "server/rest/ShipyardQueue.h"

namespace Server {
namespace {

/// This backend runs no split tests: everyone is in the one group that the static data knows.
constexpr char OnlyGroup[] = "default";

// Throws on a malformed id, and the refusal becomes the answer, so the action or queue change that
// wanted the id does not run.
Guid GuidOf(const std::string& text) {
    if (const auto id = Guid::TryParse(text)) return *id;
    throw Refusal(Refusal::BadRequest, "The path holds no GUID");
}

}  // namespace

void RestApi::AddPlayerRoutes() {
    Get("api/player", Door::Player, [](Call& call) { return call.account->player.Document().Dump(); });
    Get("api/profile", Door::Visitor, [](Call& call) {
        const State::Player& player = call.account->player.Player();
        return Json::Serialize(ProfileResponse{Strings::WithoutControls(player.Name), player.Statistics, player.Ships});
    });
    Post("api/player/group", Door::Player, [](Call& call) {
        PlayerData& player = call.account->player;
        // Written only while empty, so a repeated request returns the group already stored.
        if (player.Player().Group.empty()) player.Update("group", std::string(OnlyGroup));
        return player.Player().Group;
    });

    Post("api/player/action", Door::Player, [this](Call& call) {
        auto result = _actions.Run(*call.account, Json::Deserialize<ActionRequest>(call.request.body));
        if (!result.Success) {
            // Whatever the failed action did to the account goes unsaved once it is dropped.
            call.account.reset();
            result = TransactionResult::Fail(result.Message);
        }
        return Json::Serialize(result);
    });

    // Games read the count under either name.
    Post("api/player/offline", Door::Player, [](Call& call) {
        // Counts the offline results stored so far, not the battles left: after three, both fields
        // hold 3.
        const int count = call.account->ledger.OfflineBattles;
        return JsonValue().Set("offline", count).Set("limit", count).Dump();
    });
    Post("api/player/adv", Door::Player, [this](Call& call) {
        return JsonValue().Set("advDailyViews", call.account->ledger.Videos.Left(_clock.UtcNow())).Dump();
    });
    Post("api/player/new/exchange/*", Door::Player, [this](Call& call) {
        const auto request = Json::Deserialize<ExchangeRequest>(call.request.body, JsonProfile::Defaults);
        const bool applied = _actions.Exchange(*call.account, GuidOf(call.argument), request);
        // Not applied is still an ordinary answer, not a refusal, so the account must be dropped
        // here to keep it from being saved.
        if (!applied) call.account.reset();
        return Json::Serialize(ExchangeRequestResponse{applied});
    });
    Post("api/player/new/join_community/*", Door::Player, [this](Call& call) {
        const bool applied = _actions.JoinCommunity(*call.account, GuidOf(call.argument));
        if (!applied) call.account.reset();
        return JsonValue().Set("awardApplied", applied).Dump();
    });
    Post("api/offers/get", Door::Player, [this](Call& call) {
        return Json::Serialize(
            _actions.Offers(*call.account, Json::Deserialize<OfferRequest>(call.request.body).GameStart));
    });
    Get("api/top/*", Door::Player,
        [this](Call& call) { return Json::Serialize(_leaderboards.Table(call.argument, _tokens)); });
}

void RestApi::AddShipyardRoutes() {
    // The route outlives this function, so it holds its own copy of the change. An empty change is
    // skipped, and the queue is only described.
    const auto add = [this](std::string_view pattern, std::function<void(ShipyardQueue&, const std::string&)> change) {
        Post(pattern, Door::Player, [change](Call& call) {
            ShipyardQueue queue(*call.account);
            if (change) change(queue, call.argument);
            return Json::Serialize(queue.Describe());
        });
    };
    add("api/queue/sync", nullptr);
    add("api/queue/migrate", nullptr);  // There is no older form of the queue to move from.
    add("api/queue/buyslot", [](auto& queue, auto&) { queue.BuySlot(); });
    add("api/queue/rentslot", [](auto& queue, auto&) { queue.RentSlot(); });
    add("api/queue/*/enqueue", [](auto& queue, auto& id) { queue.Enqueue(GuidOf(id)); });
    add("api/queue/*/dequeue", [](auto& queue, auto& id) { queue.Dequeue(GuidOf(id)); });
    add("api/queue/*/skipbygold", [](auto& queue, auto& id) { queue.SkipByGold(GuidOf(id)); });
    add("api/queue/*/skipbyadv", [](auto& queue, auto& id) { queue.SkipByVideo(GuidOf(id)); });

    // Here the `*` is a number, not a GUID: "12" asks for 12, and text that is no int is passed on
    // as -1. The answer is the purchase's own result, not the queue.
    Post("api/queue/*/buysparepart", Door::Player, [](Call& call) {
        return Json::Serialize(
            ShipyardQueue(*call.account).BuySpareParts(Strings::Parse<int>(call.argument).value_or(-1)));
    });
    Post("api/queue/migrate/removeshards", Door::Player, [](Call& call) {
        ShipyardQueue(*call.account).Clear();
        return Json::Serialize(TransactionResult::Ok());
    });
}

}  // namespace Server
