#pragma once

#include <deque>
#include <map>
#include <string>

#include "base/Clock.h"

namespace Server {

/// What the players that one address makes may do, so that a stranger fills neither the disk with players nor a
/// leaderboard with their battles. Addresses count by `AddressGroup`.
struct NewcomerLimits {
    /// New players that one address may make within `window`; 0 for any number.
    int playersPerAddress = 10;
    TimeSpan window = TimeSpan::FromHours(1);
    /// Of the players that one address made and that have yet to fight online, how many a leaderboard lists and pays;
    /// 0 for all of them.
    int freshOnBoard = 1;

    /// For a backend that only its own game reaches.
    static NewcomerLimits None() { return {.playersPerAddress = 0, .freshOnBoard = 0}; }
};

/// Counts the players that each address has made lately. Kept in memory alone, so a restart forgets it. Not safe
/// on several threads at once.
class Newcomers {
public:
    Newcomers(const NewcomerLimits& limits, const IClock& clock) : _limits(limits), _clock(clock) {}

    /// Counts one more player made from `from`, or throws a `Refusal` that says when it may make the next. An empty
    /// address, a call from inside the process, is not counted.
    void Admit(const std::string& from);

private:
    void Forget(int64_t before);

    const NewcomerLimits _limits;
    const IClock& _clock;
    /// When each recent player was made, in the clock's milliseconds, oldest first.
    std::map<std::string, std::deque<int64_t>> _made;
};

}  // namespace Server
