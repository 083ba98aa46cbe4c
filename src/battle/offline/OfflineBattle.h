#pragma once

#include "battle/offline/OfflineServices.h"
#include "battle/offline/RoomActions.h"
#include "battle_rules/server/BattleRules.h"

namespace Quorvane {

/// The referee of an offline battle: the room server's rules, run in this process. They answer before a call returns.
/// Never destroy it from inside one of its own events.
class OfflineBattle {
public:
    /// The room's properties override the limits and the times of the settings' mode.
    OfflineBattle(Contracts::BattleSettingsResponse input, const PropertyTable& properties);

    /// Takes a message of the local player's.
    void Process(std::uint8_t code, Contracts::ByteView message);
    /// Uploads the player's result, unless that has happened.
    void LeaveInfo(int playerId) { _rules.Players().LeaveInfo(playerId); }
    /// The backend can only pay a result that has reached it.
    void AfterUpload(std::function<void()> callback) { _client.AfterUpload(std::move(callback)); }
    /// The battle is over for everyone once the referee is `Finishing`, whether or not the player is still in it.
    Moravel::Plugin::GameState State() { return _rules.Controller().State(); }
    /// Stops every timer.
    void CleanRoom() { _room.CleanRoom(); }

private:
    RoomActions _room;
    MoravelOfflineEventDispatcher _serverEvents;
    MoravelOfflineClient _client;
    MoravelOfflinePluginLogger _logger;
    Moravel::Plugin::BattleRules _rules;
};

}  // namespace Quorvane
