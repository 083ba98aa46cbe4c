#include "server/rest/ConnectionShare.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>

namespace Server {
namespace {

using Clock = ConnectionProgress::Clock;

/// Once this many connections have been open at once, memory is given back when three quarters of them have closed.
constexpr size_t TrimAfter = 64;

/// As many connections as the limits allow and the process may open descriptors for, beside those it has open and
/// those it keeps for its own work.
int ServableWith(const ConnectionLimits& limits) {
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY) return limits.connections;
    std::error_code error;
    const auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd", error), {});
    const auto left = static_cast<int64_t>(descriptors.rlim_cur) - open - limits.spareDescriptors;
    return static_cast<int>(std::clamp<int64_t>(left, 1, limits.connections));
}

}  // namespace

ConnectionShare::ConnectionShare(const ConnectionLimits& limits) : _limits(limits), _servable(ServableWith(limits)) {}

// When all are taken, the oldest connection that has yet to send a whole request makes room: a crowd of addresses
// that only connect, or send a request a byte at a time, then has to keep connecting faster than players do, who
// send theirs at once. Failing that, the answer that has waited longest for its client to read more of it: a
// client that asks and never reads holds its place no better than one that never asks. A connection whose answer
// the client has taken, or is taking, is never given up.
std::string ConnectionShare::Admit(uint64_t id, const std::string& group, const ConnectionProgress& progress,
                                   std::function<void()> giveUp) {
    int& mine = _perAddress[group];
    if (_limits.perAddress > 0 && mine >= _limits.perAddress)
        return fmt::format("Your address has {} connections open here, as many as one address may", mine);
    if (std::ssize(_open) >= _servable) {
        const auto leastUseful = LeastUseful();
        if (leastUseful == _open.end()) {
            if (mine == 0) _perAddress.erase(group);
            return fmt::format("The backend is serving as many connections as it can, {}: try again soon", _servable);
        }
        const auto end = std::move(leastUseful->second.giveUp);
        Release(leastUseful->first);
        end();
    }
    ++_perAddress[group];
    _open[id] = {.group = group, .progress = &progress, .giveUp = std::move(giveUp)};
    _openAtMost = std::max(_openAtMost, _open.size());
    return {};
}

std::map<uint64_t, ConnectionShare::Open>::iterator ConnectionShare::LeastUseful() {
    // A player's request comes at once, and a player's game reads an answer as it comes.
    const auto longAgo = Clock::now() - std::chrono::seconds(1);
    auto unfinished = _open.end(), stalled = _open.end();
    for (auto at = _open.begin(); at != _open.end(); ++at) {
        const ConnectionProgress& progress = *at->second.progress;
        if (!progress.whole) {
            if (progress.since < longAgo &&
                (unfinished == _open.end() || progress.since < unfinished->second.progress->since))
                unfinished = at;
            continue;
        }
        const auto since = progress.stalledSince;
        if (since != Clock::time_point{} && since < longAgo &&
            (stalled == _open.end() || since < stalled->second.progress->stalledSince))
            stalled = at;
    }
    return unfinished != _open.end() ? unfinished : stalled;
}

void ConnectionShare::Release(uint64_t id) {
    const auto open = _open.find(id);
    if (open == _open.end()) return;
    if (--_perAddress[open->second.group] <= 0) _perAddress.erase(open->second.group);
    _open.erase(open);
    if (_openAtMost < TrimAfter || _open.size() > _openAtMost / 4) return;
    _openAtMost = _open.size();
    // The allocator keeps what a crowd of connections freed for the next: after a crowd has gone, the process would
    // hold its peak for good.
    malloc_trim(0);
}

}  // namespace Server
