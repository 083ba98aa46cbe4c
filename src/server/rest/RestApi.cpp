/*
 * Turns a request into an answer: Handle picks the first route whose method and pattern fit,
 * Answer maps whatever is thrown to a status, and Serve checks the door and runs the route inside
 * one database transaction. A Call carries the path's argument, the player's account and any kept
 * or shared answer between these steps. One mutex covers the serving, the kept answers and the
 * room hosts, so matched requests are served one at a time. The routes are searched before that
 * lock is taken, so they must all be added before the first request.
 */
#include "server/rest/RestApi.h"

#include "base/Files.h"
#include "base/MessagePackStream.h"
#include "base/Strings.h"
#include "server/rest/Secrets.h"

namespace Server {
namespace {

/// What the pattern's one `*` stands for in the path: a whole segment. Nothing when the path does not match.
std::optional<std::string> Match(std::string_view pattern, std::string_view path) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == path ? std::optional("") : std::nullopt;

    const auto before = pattern.substr(0, star), after = pattern.substr(star + 1);
    if (path.size() < pattern.size() || !path.starts_with(before) || !path.ends_with(after)) return std::nullopt;
    const auto segment = path.substr(star, path.size() - star - after.size());
    return Strings::Contains(segment, "/") ? std::nullopt : std::optional(std::string(segment));
}

Random MakeRandom(std::optional<uint64_t> seed) {
    // Tests whether a seed was given, not its value: 0 is a seed like any other.
    return seed ? Random(*seed) : Random();
}

}  // namespace

// `options` is moved from at once, so the later initialisers read `_options`. Members are
// initialised in the order of their declaration, which must keep the database and the catalogue
// ahead of what is built on them. Given a seed, `_actions` and `_fleetRandom` both start from that
// same one.
RestApi::RestApi(RestApiOptions options, const IClock& clock)
    : _options(std::move(options)),
      _clock(clock),
      _catalogue(AssetPath()),
      _database(Accounts::DatabaseFile(_options.dataDir)),
      _tokens(Secrets::LoadOrCreate(_options.dataDir / "token.key"), clock),
      _accounts(_database, _catalogue.Common(), clock),
      _leaderboards(_database, _catalogue.Common(), clock, _options.newcomers.freshOnBoard),
      _newcomers(_options.newcomers, clock),
      _actions(_catalogue, _leaderboards, MakeRandom(_options.seed)),
      _fleetRandom(MakeRandom(_options.seed)) {
    AddStartUpRoutes();
    AddAuthRoutes();
    AddPlayerRoutes();
    AddShipyardRoutes();
    AddBattleRoutes();
}

void RestApi::Get(std::string_view pattern, Door door, std::function<std::string(Call&)> serve) {
    _routes.push_back({"GET", pattern, door, std::move(serve)});
}

void RestApi::Post(std::string_view pattern, Door door, std::function<std::string(Call&)> serve) {
    _routes.push_back({"POST", pattern, door, std::move(serve)});
}

void RestApi::GetShared(std::string_view pattern, Door door, std::function<SharedText(Call&)> serve) {
    // The text travels in `call.shared`, and the empty string only fills the body, which
    // `Response::Text` passes over when a shared text is set.
    Get(pattern, door, [serve = std::move(serve)](Call& call) {
        call.shared = serve(call);
        return std::string();
    });
}

void RestApi::SetRoomHosts(std::vector<RoomHost> hosts) {
    const std::scoped_lock lock(_mutex);
    _roomHosts = std::move(hosts);
}

Response RestApi::Handle(const Request& request) {
    // The route's argument is cut from this lowered path too, and a pattern with a capital letter
    // would never match.
    const std::string path = Strings::ToLower(request.path);
    for (const auto& route : _routes) {
        const auto argument = route.method == request.method ? Match(route.pattern, path) : std::nullopt;
        if (!argument) continue;
        Call call{request, *argument};
        // The same change sent again while the first is being served waits here, and then finds its answer kept.
        const std::scoped_lock lock(_mutex);
        Response answer = Answer(route, call);
        // Serve left early with an empty text here, so `answer` is a blank 200 that must be
        // neither sent nor kept.
        if (call.kept) return *std::move(call.kept);
        // A failure changed nothing and is not the route's answer: the same request may well succeed.
        if (!call.keptFor.empty() && answer.status < 500) _answers.Keep(call.keptFor, request.correlationId, answer);
        return answer;
    }
    return {Refusal::NotFound, "No such path"};
}

Response RestApi::Answer(const Route& route, Call& call) {
    try {
        std::string body = Serve(route, call);
        return {.body = std::move(body), .shared = std::move(call.shared)};
    } catch (const Refusal& refusal) {
        // A Refusal is a std::exception as well, so it has to be caught ahead of the general
        // handler, which would make it a 500.
        return {.status = refusal.status, .body = refusal.what(), .retryAfterSeconds = refusal.retryAfterSeconds};
    } catch (const JsonError& error) {
        return {Refusal::BadRequest, fmt::format("Bad JSON: {}", error.what())};
    } catch (const MessagePack::FormatError& error) {
        return {Refusal::BadRequest, fmt::format("Bad MessagePack: {}", error.what())};
    } catch (const std::exception& error) {
        Log::Exception(route.pattern, error);
        return {500, "The backend failed"};
    }
}

std::string RestApi::Serve(const Route& route, Call& call) {
    const std::string& bearer = call.request.bearer;
    // With no key configured these routes are shut to everyone, even to a caller whose bearer is
    // empty too.
    if (route.door == Door::RoomServer && (_options.roomKey.empty() || !Secrets::Match(bearer, _options.roomKey))) {
        throw Refusal(Refusal::Unauthorized, "Wrong room server key");
    }

    // Only a player's POST changes what is hers; the room server names its results by keys of their own.
    const bool keepsAnswer =
        route.door == Door::Player && route.method == "POST" && !call.request.correlationId.empty();
    std::string answer;
    _database.Transaction([&] {
        if (route.door == Door::Player) call.account = Authenticate(TokenKind::Access, bearer);
        if (route.door == Door::Visitor) call.account = Authenticate(TokenKind::Profile, bearer);
        if (keepsAnswer) {
            // Set only once the token has been accepted: a 401 from Authenticate is not kept,
            // while a refusal by the route itself is.
            call.keptFor = call.account->id;
            if ((call.kept = _answers.Find(call.keptFor, call.request.correlationId))) return;
        }
        answer = route.serve(call);
        // A route changes the account in memory and it is stored here; a throw from the route
        // skips this.
        if (call.account) _accounts.Save(*call.account);
    });
    return answer;
}

std::unique_ptr<Account> RestApi::Authenticate(TokenKind kind, const std::string& token, TimeSpan grace,
                                               std::string* scope) {
    const auto holder = _tokens.Read(kind, token, grace);
    // A token that carries a scope passes only when the caller asks for the scope, so Serve, which
    // does not, turns such tokens down.
    const bool fits = holder && (scope || holder->scope.empty());
    auto account = fits ? _accounts.Load(holder->playerId) : nullptr;
    if (account && scope) *scope = holder->scope;
    if (!account) throw Refusal(Refusal::Unauthorized, "The token is missing, forged or expired");
    return account;
}

}  // namespace Server
