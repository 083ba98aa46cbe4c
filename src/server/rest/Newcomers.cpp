/*
 * Limits how many players an address may make within a sliding window. Admit drops the times that
 * have left the window, then either adds the present one or throws with the wait until the oldest
 * leaves. A refused attempt is not added, so trying again does not lengthen the wait.
 */
#include "server/rest/Newcomers.h"

#include <fmt/format.h>

#include "server/rest/Request.h"

namespace Server {
namespace {

/// Beyond this many addresses, those with nothing recent are swept out at the next player made.
constexpr size_t SweptAbove = 4096;

}  // namespace

void Newcomers::Admit(const std::string& from) {
    if (from.empty() || _limits.playersPerAddress <= 0) return;
    const int64_t now = _clock.Milliseconds();
    const int64_t window = _limits.window.ticks / TimeSpan::TicksPerMillisecond;
    // Comes before the lookup below, since the sweep may erase this address's own entry.
    if (_made.size() > SweptAbove) Forget(now - window);

    auto& made = _made[from];
    while (!made.empty() && made.front() <= now - window) made.pop_front();
    if (std::ssize(made) >= _limits.playersPerAddress) {
        // Above 0, as older times are gone. With a window of 60 minutes and the oldest made 50.5
        // minutes ago, it is 570,000 ms, told as 10 minutes and 570 seconds, both rounded up.
        const int64_t wait = made.front() + window - now;
        throw Refusal(Refusal::TooMany,
                      fmt::format("{} new players have been made from this address within {} minutes, as many as one "
                                  "address may: the next can be made in {} minutes",
                                  made.size(), window / 60'000, (wait + 59'999) / 60'000),
                      static_cast<int>((wait + 999) / 1000));
    }
    made.push_back(now);
}

void Newcomers::Forget(int64_t before) {
    // The newest time is last, so an address goes once even that one has left the window.
    std::erase_if(_made, [before](const auto& entry) { return entry.second.empty() || entry.second.back() <= before; });
}

}  // namespace Server
