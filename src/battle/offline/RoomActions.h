#pragma once

#include "battle_rules/server/TimedRoom.h"
#include "core/resources/ICoroutine.h"

namespace Quorvane {

/// The room of an offline battle, as the rules see it. Its timers run on game time, its one member is the local
/// player, and nobody is ever sent away.
class RoomActions final : public Moravel::Plugin::TimedRoom {
public:
    using GameState = Moravel::Plugin::GameState;

    /// The local player's actor number in offline mode.
    static constexpr int LocalActor = 1;

    explicit RoomActions(PropertyTable properties);

    int GetRoomNumber() const override;
    const PropertyTable& Properties() const override { return _properties; }
    void CleanRoom() override { StopAllTimers(); }
    /// The local player, whoever is asked for.
    std::optional<Moravel::Plugin::ActorInfo> GetActor(int actorNr, Moravel::Plugin::ByteView data) override;

    void InfoState(GameState state) override;
    void WrongMessageKick(std::uint8_t msg, GameState state, int actorNr, const std::string& nickname) override;
    void BroadcastErrorInfoEvent(const std::string& msg) override;
    bool IsMasterClient(int actorNr) const override { return actorNr == LocalActor; }
    void ReportInfo(const std::string&) override {}
    void RemoveActor(int, const std::string&) override {}
    /// These two throw.
    void SetOpenStatus(int status) override;
    void KickPlayerCloseRoom(int actorNr, const std::string& nickname) override;

private:
    Routine RunTimers();

    PropertyTable _properties;
    OwnedRoutine _timers;
};

}  // namespace Quorvane
