#include <algorithm>

#include "model/CommonData.h"
#include "model/builders/BattleEntityBuilder.h"
#include "model/builders/BattleSettingsBuilder.h"
#include "server/rest/RestApi.h"
#include "server/rest/RoomCalls.h"

namespace Server {
namespace {

/// The most damage that the player's guns could deal in one battle of the result's mode: every cannon fired at each
/// reload, from the start of play to its end, and every ball a hit at full damage. Rams, which the rules bound by
/// what the target had, may bring as much again.
double MostDamage(const PlayerData& player, const ::Contracts::BattleResult& result) {
    const CommonData& common = player.Common();
    const auto ship = BattleEntityBuilder::MakeShipEntity(player, result.Ship);
    if (!ship) return 0;
    double perGunDamage = 0;
    for (const auto& ball : common.Cannonballs) {
        const double nearest = std::max({100, ball.EffectiveDamage, ball.MinDamage}) / 100.0;
        perGunDamage =
            std::max(perGunDamage, nearest * (ball.DamagePercentage.Hull + ball.DamagePercentage.Sail) / 100);
    }
    const double seconds = common.Modes.at(result.Mode).MatchTime;
    // A gun that needs no time to reload is fired at each millisecond, which is how often the rules look.
    const auto shots = [&](double reload) { return seconds / std::max(reload, 0.001) + 1; };
    const double guns = shots(ship->Main.Reload) * ship->FiringSectors.GetTotalCannons() * ship->Main.Damage +
                        shots(ship->Support.Reload) * ship->Support.Damage;
    return 2 * guns * perGunDamage;
}

/// How many ships one battle of the result's mode could sink: every one in it, each as often as a bot may come back.
int MostKills(const CommonData& common, const ::Contracts::BattleResult& result) {
    int comebacks = 0;
    auto settings = common.BotSettings;
    if (common.DefaultBotSettings) settings.push_back(*common.DefaultBotSettings);
    for (const auto& setting : settings) {
        for (const auto* team : {&setting.EnemiesParameter, &setting.FriendsParameter}) {
            for (const auto& spawn : team->spawnParameters) comebacks = std::max(comebacks, spawn.respawnAmount);
        }
    }
    return common.Modes.at(result.Mode).MaxPlayers * (1 + comebacks);
}

/// A room server keeps a result until the backend has stored it, through stops of its own however long, so the token of
/// its battle names the player however long ago it ran out; it must still be one that the backend issued. The room
/// key tells who sends it, and the result's key has it stored once.
const TimeSpan KeptResultGrace = TimeSpan::FromDays(365.0 * 1000);

/// Longer than any key that the game makes.
constexpr std::size_t LongestResultKey = 64;

/// As the game decides before each battle.
bool MayFightOffline(const Account& account) {
    const int limit = account.player.Common().OfflineResponse.Limit;
    return account.ledger.OfflineBattles < limit && account.player.Player().Statistics.Battles <= limit;
}

/// The game referees an offline battle itself, so the backend believes its result only as far as the battle allows:
/// the backend lets a player have one while its count of them is below the static limit (the game asks it before
/// each battle), takes each one's result once, and no result that the battle could not have produced.
///
/// A result may wait on the device while the player's battle count moves on (an online battle, or others that waited
/// with it, stored first). One whose battle began with the backend's permit is judged by that permit; without one, by
/// the count as it is now. The offline results stored never go past the limit either way.
void AdmitOfflineResult(const Account& account, const ::Contracts::BattleResult& result, bool permitted) {
    const PlayerData& player = account.player;
    const int limit = player.Common().OfflineResponse.Limit;
    if (account.ledger.OfflineBattles >= limit || (!permitted && player.Player().Statistics.Battles > limit))
        throw Refusal(Refusal::Conflict, fmt::format("No offline battle is left: the limit is {}", limit));

    const bool knownMode = result.Mode >= 0 && result.Mode < std::ssize(player.Common().Modes);
    const auto& score = result.Statistics;
    if (knownMode && (score.Damage > MostDamage(player, result) || score.Kills > MostKills(player.Common(), result)))
        throw Refusal(Refusal::BadRequest, "Not a possible result of an offline battle");
}

/// More than a game keeps unsent: it sends them in order, and one is stored before the next goes. A room server's
/// come no faster than the player's battles.
constexpr std::size_t RememberedResultKeys = 64;

bool WasStored(const Ledger& ledger, const std::string& key) {
    return !key.empty() && std::ranges::find(ledger.StoredResults, key) != ledger.StoredResults.end();
}

void Remember(Ledger& ledger, const std::string& key) {
    if (key.empty()) return;
    auto& keys = ledger.StoredResults;
    keys.push_back(key);
    if (keys.size() > RememberedResultKeys) keys.erase(keys.begin());
}

}  // namespace

using namespace RoomCalls;

std::string RestApi::BattleKey(const Call& call) {
    const std::string& key = call.request.idempotencyKey;
    return key.size() > LongestResultKey ? std::string() : key;
}

std::string RestApi::OfflinePermit(const Call& call) const {
    const std::string key = BattleKey(call);
    if (key.empty() || !MayFightOffline(*call.account)) return {};
    return _tokens.Issue(TokenKind::OfflineBattle, call.account->id, key);
}

bool RestApi::IsPermitted(const Call& call) const {
    const std::string& key = call.request.idempotencyKey;
    if (key.empty() || call.request.offlinePermit.empty()) return false;
    return _tokens.Verify(TokenKind::OfflineBattle, call.request.offlinePermit, {}, key) == call.account->id;
}

void RestApi::AddBattleRoutes() {
    Post("api/battle/apply", Door::Player, [this](Call& call) {
        const auto result = FromBody<std::optional<::Contracts::BattleResult>>(call.request.body);
        if (!result) throw Refusal(Refusal::BadRequest, "No battle result");
        Ledger& ledger = call.account->ledger;
        // Answered as the first time was, though nothing is stored again.
        if (WasStored(ledger, call.request.idempotencyKey)) return "ok";
        AdmitOfflineResult(*call.account, *result, IsPermitted(call));
        _actions.StoreBattleResult(*call.account, *result, BattleKey(call));
        ++ledger.OfflineBattles;
        Remember(ledger, call.request.idempotencyKey);
        return "ok";
    });

    Post(SettingsPath, Door::RoomServer, [this](Call& call) {
        const CommonData& common = _catalogue.Common();
        const auto request = FromBody<::Contracts::BattleSettingsRequest>(call.request.body);
        const bool known = request.Map >= 0 && request.Map < std::ssize(common.Maps) && request.Mode >= 0 &&
                           request.Mode < std::ssize(common.Modes);
        if (!known) throw Refusal(Refusal::BadRequest, "No such map or mode");
        auto settings = MakeBattleSettings(common, request, _fleetRandom);
        settings.BattleSettings = common.BattleSettings;
        return ToBody(settings);
    });
    Post(EntryPath, Door::RoomServer, [this](Call& call) {
        const auto request = FromBody<EntryRequest>(call.request.body);
        std::string battle;  // Any battle's token enters.
        const auto account = Authenticate(TokenKind::Battle, request.BattleToken, {}, &battle);
        auto input = BattleEntityBuilder::MakeBattleInput(request.RoomNumber, account->player);
        input.AvailableSpawns = account->player.Player().AvailableSpawns;
        return ToBody(input);
    });
    Post(OutcomePath, Door::RoomServer, [this](Call& call) {
        const auto outcome = FromBody<Outcome>(call.request.body);
        // A token issued before battles were named names none, and its result is paid by any payment.
        std::string battle;
        call.account = Authenticate(TokenKind::Battle, outcome.BattleToken, KeptResultGrace, &battle);
        // The room server sends a result again when it never heard the answer; an older one sends no key.
        Ledger& ledger = call.account->ledger;
        if (WasStored(ledger, call.request.idempotencyKey)) return "";
        _actions.StoreBattleResult(*call.account, outcome.Result, battle);
        ++ledger.OnlineBattles;
        Remember(ledger, call.request.idempotencyKey);
        return "";
    });
}

}  // namespace Server
