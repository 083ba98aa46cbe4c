/*
 * Remembers answers under a running number, with two indexes that lead to it: one by player and
 * request, one by player. Keep adds to all three maps and to the byte count, and Forget takes an
 * answer out of them all, so they stay in step. Both public calls first drop what is too old.
 */
#include "server/rest/KeptAnswers.h"

#include <algorithm>

namespace Server {
namespace {

/// A player's id holds no line break, so no two pairs make the same key.
std::string KeyOf(const std::string& player, const std::string& id) {
    return player + '\n' + id;
}

/// What the maps spend on an answer beside its texts, roughly.
constexpr size_t Overhead = 256;

}  // namespace

std::optional<Response> KeptAnswers::Find(const std::string& player, const std::string& id, Clock::time_point now) {
    ForgetOld(now);
    const auto found = _byKey.find(KeyOf(player, id));
    if (found == _byKey.end()) return std::nullopt;
    return _kept.at(found->second).answer;
}

void KeptAnswers::Keep(const std::string& player, const std::string& id, const Response& answer,
                       Clock::time_point now) {
    ForgetOld(now);
    std::string key = KeyOf(player, id);
    if (const auto old = _byKey.find(key); old != _byKey.end()) Forget(old->second);

    const size_t bytes = key.size() + player.size() + answer.body.size() + Overhead;
    // An answer larger than the whole limit is not kept. This also lets the loop over the total
    // end, at the latest when nothing is left.
    if (bytes > _limits.bytes || _limits.perPlayer == 0) return;
    // Looked up again after each Forget, which erases the player's entry with its last number, as
    // happens with a share of 1.
    for (auto mine = _byPlayer.find(player); mine != _byPlayer.end() && mine->second.size() >= _limits.perPlayer;
         mine = _byPlayer.find(player)) {
        Forget(mine->second.front());
    }
    while (_bytes + bytes > _limits.bytes) Forget(_kept.begin()->first);

    const uint64_t order = _next++;
    _byKey.emplace(key, order);
    _byPlayer[player].push_back(order);
    _kept.emplace(order, Kept{.key = std::move(key), .player = player, .answer = answer, .at = now, .bytes = bytes});
    _bytes += bytes;
}

// Takes the number by value, since callers pass one that lies in the very containers it erases
// from.
void KeptAnswers::Forget(uint64_t order) {
    const auto kept = _kept.find(order);
    if (kept == _kept.end()) return;
    _byKey.erase(kept->second.key);
    const auto players = _byPlayer.find(kept->second.player);
    if (players != _byPlayer.end()) {
        std::erase(players->second, order);
        if (players->second.empty()) _byPlayer.erase(players);
    }
    _bytes -= kept->second.bytes;
    _kept.erase(kept);
}

void KeptAnswers::ForgetOld(Clock::time_point now) {
    while (!_kept.empty() && now - _kept.begin()->second.at >= _limits.keptFor) Forget(_kept.begin()->first);
}

}  // namespace Server
