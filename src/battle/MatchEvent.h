#pragma once

#include "battle/RoomObj.h"

namespace Quorvane {

/// The marker that a room's creator puts into it. Its arrival tells each client that the room is ready.
class MatchEvent final : public RoomObj {
public:
    static inline Event<> SpawnedEvent;
    static inline Event<> DespawnedEvent;

private:
    void OnRoomSpawn() override { SpawnedEvent.Raise(); }
    void OnRoomDespawn() override { DespawnedEvent.Raise(); }
};

}  // namespace Quorvane
