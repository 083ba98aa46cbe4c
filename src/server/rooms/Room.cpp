/*
 * Ties a room's members, objects and battle together and decides which client requests take
 * effect. Requests arrive through the `Handle` overloads and go to the part concerned, with checks
 * on the sender's rights where needed. `Tick` drives the battle on each call, but sends member and
 * object updates at a steady beat.
 */
#include "server/rooms/Room.h"

#include "base/Guid.h"

namespace Server {
namespace {

using namespace Rooms;
using Contracts::BattleOperations;

// Integer division makes this 66 ms.
constexpr int SendIntervalMs = 1000 / 15;
constexpr int LingerAfterFinishMs = 10'000;

}  // namespace

Room::Room(RoomContext& context, std::string gameVersion, const RoomOptions& options)
    : _clock(context.clock),
      _gameVersion(std::move(gameVersion)),
      _members(context, Guid::New().ToString(), options),
      _battle(context, _members),
      _objects(_members, _battle) {
    for (const auto& [key, value] : options.Properties) {
        // Properties not listed as lobby keys stay out of matchmaking, so a random join's filter
        // is compared with the listed ones alone.
        if (std::ranges::count(options.LobbyKeys, key) > 0) _lobbyProperties.Set(key, value);
    }
}

bool Room::Matches(const std::string& gameVersion, const Protocol::JoinRandomRoom& request) const {
    const RoomInfo& info = _members.Info();
    return info.IsOpen && info.IsVisible && _battle.IsGathering() && _members.HasVacancy() && !_members.Empty() &&
           gameVersion == _gameVersion && request.MaxPlayers == info.MaxPlayers &&
           _lobbyProperties.Matches(request.Filter);
}

int Room::Join(PeerId peer, RoomPlayer player) {
    const int actor = _members.Add(peer, std::move(player));
    _objects.SendAllTo(actor);
    return actor;
}

void Room::Leave(int actor, bool dropped) {
    _members.Remove(actor, dropped);
    _battle.OnLeft(actor);
}

void Room::Tick() {
    _battle.Tick();
    const std::int64_t now = _clock.Milliseconds();
    // The time is taken once, when the finish is first seen, and `IsOver` counts from it: a finish
    // seen at 50,000 ms ends the room after 60,000.
    if (!_finishTime && _battle.State() == HostedBattle::GameState::Finishing) _finishTime = now;
    if (now >= _nextSendTime) {
        _nextSendTime = Protocol::NextBeat(_nextSendTime, now, SendIntervalMs);
        _members.Flush();
        _objects.SendStates();
    }
}

bool Room::IsOver() const {
    return _members.Empty() || (_finishTime && _clock.Milliseconds() - *_finishTime > LingerAfterFinishMs);
}

void Room::Handle(int sender, const Protocol::RoomFlags& flags) {
    const RoomInfo& info = _members.Info();
    const bool mayReopen = _members.IsMaster(sender) && _battle.IsGathering();
    // Any member may close or hide the room, but opening or showing it again takes the master, and
    // a room still gathering.
    _members.SetFlags(flags.IsOpen && (info.IsOpen || mayReopen), flags.IsVisible && (info.IsVisible || mayReopen));
    // The client has taken its change for granted.
    if (info.IsOpen != flags.IsOpen || info.IsVisible != flags.IsVisible) {
        // The comparison above relies on `info` showing the flags after the change. If another
        // member asks to reopen a closed room, it stays closed and she is sent the real flags.
        _members.SendTo(sender, Protocol::RoomFlags{info.IsOpen, info.IsVisible});
    }
}

void Room::Handle(int sender, const Protocol::MasterChange& change) {
    if (_members.IsMaster(sender)) _members.SetMaster(change.MasterActor);
}

void Room::Handle(int sender, const Protocol::RaiseEvent& event) {
    const auto addressed = [&](int actor) { return std::ranges::count(event.Targets, actor) > 0; };
    // These hold the battle token, or would pass for the word of the rules.
    const bool rulesOnly = event.Code >= BattleOperations::ReadyEvent && event.Code <= BattleOperations::ChoosedEvent;
    // Codes in the rules' range go to the battle whatever their targets, and are not passed on to
    // members.
    if (rulesOnly || addressed(ServerActor)) _battle.OnMessage(sender, event.Code, event.Content);
    if (rulesOnly) return;
    // Walking the members instead of the targets ignores unknown actor numbers and sends one copy
    // to an actor listed twice.
    for (const RoomPlayer& player : _members.Info().Players) {
        if (addressed(player.ActorNumber))
            _members.SendTo(player.ActorNumber, Protocol::RoomEvent{event.Code, event.Content, sender});
    }
}

}  // namespace Server
