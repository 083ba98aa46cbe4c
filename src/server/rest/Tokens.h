#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Clock.h"

namespace Server {

/// Each kind opens only its own doors.
enum class TokenKind {
    /// Acts as the player.
    Access,
    /// Enters one battle room.
    Battle,
    /// Shows the player's profile. Other players get to see it.
    Profile,
    /// Opens no door: it shows that the backend let the player fight one offline battle, the one whose result comes
    /// under the key that it names, so that the result is taken however the player's counts moved while it waited.
    OfflineBattle,
};

/// Issues and checks signed JWTs. Safe on any thread.
class Tokens {
public:
    Tokens(std::string key, const IClock& clock) : _key(std::move(key)), _clock(clock) {}

    static TimeSpan LifetimeOf(TokenKind kind);

    /// `scope` narrows the token to one thing of the player's, such as one battle's result.
    std::string Issue(TokenKind kind, const std::string& playerId, const std::string& scope = {}) const;
    /// The player's id; nothing for a token that is forged, of another kind or scope, or expired for more than `grace`.
    std::optional<std::string> Verify(TokenKind kind, const std::string& token, TimeSpan grace = {},
                                      const std::string& scope = {}) const;

    struct Holder {
        std::string playerId;
        std::string scope;
    };
    /// As `Verify`, for a token of any scope, which it tells: a battle's token names the battle that it was asked for.
    std::optional<Holder> Read(TokenKind kind, const std::string& token, TimeSpan grace = {}) const;

private:
    std::string _key;
    const IClock& _clock;
};

}  // namespace Server
