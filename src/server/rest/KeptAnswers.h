#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/rest/Request.h"

namespace Server {

/// How long and how many answers are kept.
struct KeptAnswersLimits {
    /// The game gives a request 30 s in all, a resend on a new connection included, and the backend gives each
    /// connection 10 s to bring its request: a resend comes no later than that after the first was served.
    std::chrono::milliseconds keptFor{40'000};
    /// A player's game sends a few changes at a time, far fewer than this in the time an answer is kept.
    size_t perPlayer = 64;
    /// All the answers together, with their players' and requests' ids.
    size_t bytes = 16 * 1024 * 1024;
};

/// The answers to the changes that players asked for lately, by the player and the id that the client gave the
/// request. When a connection dies after a change was served and before its answer came back, the client's HTTP
/// library sends the same request again by itself, with the same id: it is answered as the first was, and changes
/// nothing again. The oldest answers give way first, to the time, to the player's share and to the whole. Not safe
/// on several threads at once.
class KeptAnswers {
public:
    using Clock = std::chrono::steady_clock;

    explicit KeptAnswers(KeptAnswersLimits limits = {}) : _limits(limits) {}

    /// The answer given to this player's request of this id, while it is kept.
    std::optional<Response> Find(const std::string& player, const std::string& id,
                                 Clock::time_point now = Clock::now());
    void Keep(const std::string& player, const std::string& id, const Response& answer,
              Clock::time_point now = Clock::now());

    size_t Count() const { return _kept.size(); }

private:
    struct Kept {
        std::string key;
        std::string player;
        Response answer;
        Clock::time_point at;
        size_t bytes = 0;
    };

    void Forget(uint64_t order);
    void ForgetOld(Clock::time_point now);

    const KeptAnswersLimits _limits;
    /// Oldest first, by the order in which they were kept.
    std::map<uint64_t, Kept> _kept;
    std::unordered_map<std::string, uint64_t> _byKey;
    std::unordered_map<std::string, std::deque<uint64_t>> _byPlayer;
    uint64_t _next = 0;
    size_t _bytes = 0;
};

}  // namespace Server
