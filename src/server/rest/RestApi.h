#pragma once

#include <mutex>

#include "base/Version.h"
#include "server/rest/KeptAnswers.h"
#include "server/rest/Newcomers.h"
#include "server/rest/PlayerActions.h"
#include "server/rest/Request.h"
#include "server/rest/RoomHost.h"

namespace Server {

struct RestApiOptions {
    std::filesystem::path dataDir;
    /// What a room server must show to be served.
    std::string roomKey;
    /// For the rolls of chests and gun upgrades.
    std::optional<uint64_t> seed;
    /// Games of a lower revision are told to update.
    int revision = ClientRevision;
    NewcomerLimits newcomers;
};

/// The game's backend, apart from its transport. Safe on any thread.
///
/// Each request is one database transaction on a fresh copy of the player, so it happens wholly or not at all, and
/// is on the disk before it is answered.
class RestApi {
public:
    /// Throws when the static data is broken, or the data folder cannot be written or is in use.
    RestApi(RestApiOptions options, const IClock& clock);

    void SetRoomHosts(std::vector<RoomHost> hosts);
    /// Never throws.
    Response Handle(const Request& request);

private:
    /// Who may use a route.
    enum class Door { Anyone, Player, Visitor, RoomServer };

    /// A request on its way through a route.
    struct Call {
        const Request& request;
        /// What stands in the place of the route's `*`, in lower case.
        std::string argument;
        /// The player whom the token names, or whom the route loaded. Saved afterwards unless it is dropped.
        std::unique_ptr<Account> account;
        /// The answer, when it is one of the texts that never change.
        SharedText shared;
        /// The player under whom the answer to this change is kept, so that the same request sent again by the
        /// client gets it; empty when it is not kept.
        std::string keptFor;
        /// The answer that this same request was given before.
        std::optional<Response> kept;
    };

    struct Route {
        std::string_view method;
        std::string_view pattern;
        Door door;
        std::function<std::string(Call&)> serve;
    };

    void AddStartUpRoutes();
    void AddAuthRoutes();
    void AddPlayerRoutes();
    void AddShipyardRoutes();
    void AddBattleRoutes();
    void Get(std::string_view pattern, Door door, std::function<std::string(Call&)> serve);
    void Post(std::string_view pattern, Door door, std::function<std::string(Call&)> serve);
    /// A route whose answer is a text that never changes.
    void GetShared(std::string_view pattern, Door door, std::function<SharedText(Call&)> serve);

    /// Runs the route, and turns a refusal or a failure into its answer.
    Response Answer(const Route& route, Call& call);
    std::string Serve(const Route& route, Call& call);
    /// Takes a token of any scope only when asked to tell it (`scope`).
    std::unique_ptr<Account> Authenticate(TokenKind kind, const std::string& token, TimeSpan grace = {},
                                          std::string* scope = nullptr);
    std::string LogIn(Call& call, const std::string& playerId);
    /// The name that the game gives the battle that begins now (its request's key), or none.
    static std::string BattleKey(const Call& call);
    /// A battle that begins now may be fought offline: the permit for the result under the request's key, or nothing.
    std::string OfflinePermit(const Call& call) const;
    /// Whether the result of an offline battle comes with the permit that its beginning was given.
    bool IsPermitted(const Call& call) const;
    std::vector<RoomHost> RoomHostsFor(const Request& request) const;

    const RestApiOptions _options;
    const IClock& _clock;
    const Catalogue _catalogue;
    std::vector<Route> _routes;

    std::mutex _mutex;  // Guards everything below.
    Database _database;
    Tokens _tokens;
    Accounts _accounts;
    Leaderboards _leaderboards;
    Newcomers _newcomers;
    PlayerActions _actions;
    Random _fleetRandom;
    std::vector<RoomHost> _roomHosts;
    KeptAnswers _answers;
};

}  // namespace Server
