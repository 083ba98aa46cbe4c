#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "battle_rules/contracts/BattleRequests.h"
#include "battle_rules/contracts/BattleResult.h"

namespace Server {

/// The backend's answer, or why there is none.
template <class T>
struct BackendReply {
    std::optional<T> value;
    std::string error;  // Goes to the log, so it must not hold a token.
};

/// What the room server asks of the backend.
///
/// All rooms share one thread, so no call may wait. Each calls `done` exactly once, on any thread and at any time,
/// even before it returns or after the room server is gone.
class IBattleBackend {
public:
    template <class T>
    using Done = std::function<void(BackendReply<T>)>;

    virtual ~IBattleBackend() = default;

    /// The settings of a new room, with the wind. The request's numbers come from a player: check them.
    virtual void GetBattleSettings(const Contracts::BattleSettingsRequest& request,
                                   Done<Contracts::BattleSettingsResponse> done) = 0;

    /// What a player brings into battle. This is also the check of the token: a failure refuses the player.
    virtual void StartBattle(int roomNumber, const std::string& battleToken, Done<Contracts::BattleInput> done) = 0;

    /// Stores a player's result. The token is one that StartBattle accepted, and may have expired during the battle.
    /// True when the result is kept, before this returns, where it outlives the room server; otherwise it is safe
    /// only once `done` hears that the backend has it.
    virtual bool ApplyBattle(const std::string& battleToken, const Contracts::BattleResult& result,
                             Done<std::monostate> done) = 0;
};

}  // namespace Server
