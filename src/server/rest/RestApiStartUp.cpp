/*
 * Adds the routes that a game needs before play: where the room servers are, the static data, and
 * logging in. A device id and a refresh token are two ways to a player id, and both end in LogIn,
 * which loads the player into the call and issues the tokens. A logged-in player then asks for the
 * tokens of a battle.
 */
#include "model/rest/AuthContracts.h"
#include "server/rest/RestApi.h"

namespace Server {
namespace {

/// A device id logs a player in, so a short one would be a password that anyone can guess.
constexpr size_t MinDeviceIdSize = 16;

// Sixteen bytes pass and fifteen are refused. The guest check reads its id here too, so a short
// one gets a refusal there, not a "no".
std::string DeviceId(const Request& request) {
    auto deviceId = Json::Deserialize<GTokenAndAndroidId>(request.body).aId;
    if (deviceId.size() < MinDeviceIdSize) throw Refusal(Refusal::BadRequest, "The device id is missing or too short");
    return deviceId;
}

// Drops the fraction, so 90.9 seconds are told as 90 and a token is not promised longer than it
// lasts. The span must fit an int, about 68 years.
int WholeSeconds(TimeSpan span) {
    return static_cast<int>(span.TotalSeconds());
}

}  // namespace

// Fills in a copy, so a room without a host of its own takes each request's host afresh. Reads the
// guarded list, so the caller must hold the mutex.
std::vector<RoomHost> RestApi::RoomHostsFor(const Request& request) const {
    auto hosts = _roomHosts;
    for (auto& room : hosts) {
        if (room.host.empty()) room.host = request.host;
    }
    return hosts;
}

void RestApi::AddStartUpRoutes() {
    Get("api/new/settings", Door::Anyone, [this](Call& call) {
        std::vector<std::string> addresses;
        for (const auto& room : RoomHostsFor(call.request))
            addresses.push_back(fmt::format("{}:{}", room.host, room.port));
        // Stage builds look under 0, and a game whose revision is not listed under 1.
        return Json::Serialize(SettingsResponse{
            .App = "Quorvane",
            .Current = _options.revision,
            .CanBattle = true,
            .Servers = {{0, addresses}, {1, addresses}, {_options.revision, addresses}},
        });
    });
    Get("api/servers", Door::Player, [this](Call& call) {
        JsonValue servers = JsonValue::Object();
        for (const auto& room : RoomHostsFor(call.request)) {
            // The size is read before the room is added, so the names run rooms1, rooms2 and so
            // on.
            const auto name = fmt::format("rooms{}", servers.Size() + 1);
            servers.Set(name, Json::FromObject(ServerData{.Name = name, .Host = room.host, .Port = room.port}));
        }
        return servers.Dump();
    });
    Get("status", Door::Anyone,
        [this](Call&) { return Json::Serialize(StatusResponse{.CurrentTime = _clock.UtcNow()}); });

    Get("api/new/collections", Door::Player, [this](Call&) { return Json::Serialize(_catalogue.Versions()); });
    GetShared("api/new/collections/*", Door::Player, [this](Call& call) { return _catalogue.Text(call.argument); });
    GetShared("api/new/spare_part_prices", Door::Anyone,
              [this](Call&) { return _catalogue.Text("spare_part_prices"); });
}

void RestApi::AddAuthRoutes() {
    // No identity provider can be reached from here, so the identity token is never looked at.
    Post("api/auth/token", Door::Anyone, [this](Call& call) {
        const std::string deviceId = DeviceId(call.request);
        // A known device skips the newcomer check. For a new one the check comes before Create, so
        // no player is made if it throws.
        if (const auto known = _accounts.FindByDevice(deviceId)) return LogIn(call, *known);
        _newcomers.Admit(call.request.from);
        return LogIn(call, _accounts.Create(deviceId, call.request.from));
    });
    Post("api/auth/refresh_token", Door::Anyone, [this](Call& call) {
        const auto playerId =
            _accounts.FindByRefreshToken(Json::Deserialize<RefreshTokenRequest>(call.request.body).refresh_token);
        if (!playerId) throw Refusal(Refusal::Unauthorized, "The refresh token is unknown or expired");
        return LogIn(call, *playerId);
    });
    Post("api/auth/check_guest", Door::Anyone, [this](Call& call) {
        return Json::Serialize(
            TransactionResult{.Success = _accounts.FindByDevice(DeviceId(call.request)).has_value()});
    });
    // The return type is spelled out because a lambda that only throws would return void, which
    // does not fit the route's function type.
    Post("api/auth/bind", Door::Player, [](Call&) -> std::string {
        throw Refusal(Refusal::Conflict, "This backend cannot reach an identity provider");
    });
    // A request key over 64 bytes counts as none: the battle token then names no battle and the
    // offline permit is empty.
    Get("api/auth/battle", Door::Player, [this](Call& call) {
        const std::string& id = call.account->id;
        // The battle token names the battle that the game asks it for, and so does the room server's result.
        return Json::Serialize(ServiceTokenResponse{_tokens.Issue(TokenKind::Battle, id, BattleKey(call)),
                                                    _tokens.Issue(TokenKind::Profile, id), true, OfflinePermit(call)});
    });
}

// Leaving the account in the call is what gets the log-in's changes saved. The document is read
// after PrepareLogIn, so the game receives the player as prepared.
std::string RestApi::LogIn(Call& call, const std::string& playerId) {
    call.account = _accounts.Load(playerId);
    _actions.PrepareLogIn(*call.account);
    const TokenResponse tokens{
        .access_token = _tokens.Issue(TokenKind::Access, playerId),
        .expires_in = WholeSeconds(Tokens::LifetimeOf(TokenKind::Access)),
        .refresh_token = _accounts.IssueRefreshToken(playerId),
        .refresh_expires_in = WholeSeconds(TimeSpan::FromDays(Accounts::RefreshTokenDays)),
    };
    return Json::Serialize(AuthResponse{call.account->player.Document(), tokens});
}

}  // namespace Server
