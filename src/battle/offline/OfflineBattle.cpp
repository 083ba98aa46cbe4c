/*
 * Runs the battle's rules in this process and feeds the local player's messages to them. The rules
 * start from the given settings, with the mode's values overridden by properties and the battle
 * settings taken from the client's common data.
 */
#include "battle/offline/OfflineBattle.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"

namespace Quorvane {
namespace {

// A missing property leaves the field alone: a MatchTime of 300 stays 300 without the key, and
// becomes 60 if the key holds 60.
template <class T>
void Override(T& field, const PropertyTable& properties, std::string_view key) {
    field = properties.Get<T>(key).value_or(field);
}

Contracts::BattleSettingsResponse SetupTest(Contracts::BattleSettingsResponse input, const PropertyTable& properties) {
    Contracts::BattleModeData& mode = input.Mode;
    Override(mode.Bots, properties, "Bots");
    Override(mode.FriendlyFire, properties, "FriendlyFire");
    Override(mode.MinPlayers, properties, "MinPlayers");
    Override(mode.MaxPlayers, properties, "MaxPlayers");
    Override(mode.GatheringTime, properties, "GatheringTime");
    Override(mode.LoadingTime, properties, "LoadingTime");
    Override(mode.StartTime, properties, "StartTime");
    Override(mode.MatchTime, properties, "MatchTime");
    Log::Info("match time = {}", mode.MatchTime);
    input.BattleSettings = BackendServices::CommonData().BattleSettings;
    return input;
}

}  // namespace

OfflineBattle::OfflineBattle(Contracts::BattleSettingsResponse input, const PropertyTable& properties)
    : _room(properties),
      _serverEvents(Host().Clock()),
      _rules({_room, _serverEvents, _client, _logger, Host().Clock(), Host().GetRandom()},
             SetupTest(std::move(input), properties)) {}

void OfflineBattle::Process(std::uint8_t code, Contracts::ByteView message) {
    // LocalActor names the sender to the rules, as no network room does so here.
    _rules.Controller().ProcessOnRaiseEvent(RoomActions::LocalActor, code, message,
                                            BackendServices::Backend().PlayerName());
}

}  // namespace Quorvane
