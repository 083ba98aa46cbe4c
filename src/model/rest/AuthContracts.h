#pragma once

#include "model/json/JsonMembers.h"
#include "model/json/JsonValue.h"

#include <optional>

// The bodies of "api/auth/...". Members are named as on the wire; whoever sends a request sets its `appVersion`.
namespace Moravel::Rest::Contracts {

/// Stands in for the identity token when logging in by device id alone.
inline constexpr char NoToken[] = "notoken";

struct LoginRequest {
    std::string username;
    std::string password;
    std::optional<std::string> aId;
    std::string appVersion;
    JSON_MEMBERS(username, password, aId, appVersion)
};

struct RefreshTokenRequest {
    std::string refresh_token;
    std::string aId;  // The device id.
    std::string appVersion;
    JSON_MEMBERS(refresh_token, aId, appVersion)
};

struct GTokenAndAndroidId {
    std::string token;
    std::string aId;
    std::string appVersion;
    JSON_MEMBERS(token, aId, appVersion)
};

struct IosId {
    std::string aId;
    std::string token = NoToken;
    std::string appVersion;
    JSON_MEMBERS(aId, token, appVersion)
};

struct GTokenForBind {
    std::string gToken;
    std::string refresh_token;
    JSON_MEMBERS(gToken, refresh_token)
};

struct TokenResponse {
    std::string access_token;
    int expires_in = 0;
    std::string refresh_token;
    int refresh_expires_in = 0;
    JSON_MEMBERS(access_token, expires_in, refresh_token, refresh_expires_in)
};

struct AuthResponse {
    Models::JsonValue player;  // The player document.
    TokenResponse tokens;
    JSON_MEMBERS(player, tokens)
};

/// The answer of "api/auth/battle".
struct ServiceTokenResponse {
    std::string battle_token;
    std::string profile_token;
    bool can_battle = false;
    /// Given when the game asks for it under the key of an offline battle's result and the backend lets the player
    /// fight one now: the result is taken under it later, whatever the player's counts are by then. Empty otherwise.
    std::string offline_permit;
    JSON_MEMBERS(battle_token, profile_token, can_battle, offline_permit)
};

// Part of the backend's interface; the game sends none of these.

struct AuthCodeLoginRequest {
    std::string auth_code;
    JSON_MEMBERS(auth_code)
};

struct GoogleTokenLoginRequest {
    std::string token;
    std::optional<std::string> aId;
    JSON_MEMBERS(token, aId)
};

struct BattleTokenRequest {
    std::string access_token;
    JSON_MEMBERS(access_token)
};

struct ConnectRequest {
    std::string access_token;
    std::string extern_token;
    bool replace = false;
    std::string appVersion;
    JSON_MEMBERS(access_token, extern_token, replace, appVersion)
};

}  // namespace Moravel::Rest::Contracts
