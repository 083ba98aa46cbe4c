/*
 * Picks a room server in two stages: a coroutine resolves the names on a worker and pings what
 * resolved, then a plain function judges the measured times. Only servers that resolved are passed
 * on, so an empty reply list tells `Choose` that no name did. The result goes to `Bootstrapper`,
 * where the first server stands in until then unless one was already set.
 */
#include "game/startup/RoomServerChoice.h"

#include <algorithm>

#include "base/Format.h"
#include "core/boot/Bootstrapper.h"
#include "platform/http/HostLookup.h"
#include "platform/scene/Workers.h"
#include "services/analytics/Analytics.h"

namespace Quorvane::RoomServerChoice {
namespace {

// Exactly one colon marks a port: "host:5055" gives "host". An IPv6 address such as "::1" has
// several and passes whole.
std::string WithoutPort(const std::string& server) {
    return std::ranges::count(server, ':') == 1 ? server.substr(0, server.find(':')) : server;
}

/// The first address of each server; empty for one that does not resolve. Blocks.
std::vector<std::string> ResolveAll(const std::vector<std::string>& servers) {
    std::vector<std::string> addresses;
    for (const std::string& server : servers) {
        const auto found = ResolveHost(WithoutPort(server));
        // A failed name still takes its place, so that index i here remains the address of server
        // i.
        addresses.push_back(found.empty() ? "" : found.front());
    }
    return addresses;
}

std::string FallBackOn(const std::string& server, const std::string& reason) {
    SendDiagnostic(reason, {{"server", server}});
    Log::Warning("go to {}", server);
    return server;
}

}  // namespace

Routine SetBestServerByPing(std::vector<std::string> servers) {
    if (servers.empty()) co_return;
    Log::Info("<color=yellow>SetupBestServerByPing</color>");
    // A battle asked for before the pings answer goes to the first server, rather than to none at all.
    Bootstrapper& deployment = Bootstrapper::Instance();
    if (deployment.roomServer.empty()) deployment.roomServer = servers.front();

    const Lifetime thisRun;
    std::vector<std::string> addresses;
    Host().Get<Workers>().Run(
        thisRun, [servers] { return ResolveAll(servers); },
        [&addresses](auto resolved) { addresses = std::move(resolved); });
    // The list doubles as the signal that the worker is done: `servers` is not empty and each
    // server adds an entry, resolved or not.
    co_await Wait::Until([&addresses] { return !addresses.empty(); });

    std::vector<std::pair<std::string, std::unique_ptr<Ping>>> pings;
    for (size_t index = 0; index < servers.size(); ++index) {
        if (addresses[index].empty()) {
            Log::Error("{} cannot be resolved", servers[index]);
            SendDiagnostic("CANNOT RESOLVE SERVER " + servers[index]);
        } else {
            pings.emplace_back(servers[index], std::make_unique<Ping>(addresses[index]));
        }
    }
    co_await Wait::Seconds(1);

    std::vector<Reply> replies;
    for (const auto& [host, ping] : pings) replies.push_back({host, ping->Time()});
    deployment.SetupRoomServiceSettings(deployment.serverType, Choose(replies, servers.front()));
}

std::string Choose(const std::vector<Reply>& replies, const std::string& firstServer) {
    if (replies.empty()) return FallBackOn(firstServer, "CANNOT RESOLVE ANY SERVER ->Go to first");

    // With 40, 0, 35 and 35 ms, the 0 is reported and skipped, 35 replaces 40, and `<=` lets the
    // second 35 replace the first.
    const Reply* best = nullptr;
    for (const Reply& reply : replies) {
        if (reply.milliseconds <= 0) {
            SendDiagnostic("CANNOT PING " + reply.host);
        } else if (!best || reply.milliseconds <= best->milliseconds) {
            best = &reply;
        }
    }
    // The return at the top guarantees that there is a reply to pick from.
    if (!best) return FallBackOn(Host().GetRandom().Pick(replies).host, "CANNOT PING ANY SERVER ->Go to random");

    const std::string found = "Best Servers Found! beta = " + best->host;
    Log::Info("{}", found);
    SendDiagnostic(found, {{"ping", ToText(best->milliseconds)}});
    return best->host;
}

}  // namespace Quorvane::RoomServerChoice
