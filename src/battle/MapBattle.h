#pragma once

#include <vector>

#include "platform/widgets/Sprite.h"
#include "presentation/environment/MapBase.h"

namespace Quorvane {

class SpawnPoint;

/// The map of a battle scene: its area, where ships enter it and where bots patrol. It also ends the battle when the
/// connection closes, or when the game is suspended for too long.
class MapBattle : public MapBase {
public:
    using SpawnPoints = std::vector<Ref<SpawnPoint>>;

    // Set by the scene.
    /// Along x and z.
    Vec2 mapSize{1000, 1000};
    /// A child for each team, with its spawn points below it.
    Ref<Node> teamSpawns;
    Ref<Node> botWaypointsParent;
    Sprite minimapSprite;
    /// Switched on by the tutorial.
    Ref<Node> marker_1_for_look, marker_2_for_look, marker_3_for_look, marker_1_for_ship, marker_2_for_ship;
    Ref<Node> flagAreas;
    Ref<Node> bounds;

    /// Walls the battle area in. The scene calls it.
    void CreateBoundBoxes();

    Vec3 MapCenter() const { return GetNode().Position(); }
    Vec2 MapSize() const { return mapSize; }
    Vec2 MapHalfSize() const { return mapSize / 2.f; }
    /// From -1 to 1 across the area.
    Vec2 GetMapCoords(Vec3 position) const;
    std::vector<Node*> BotWaypoints() const { return botWaypointsParent->Children(); }
    /// By team, then by spawn index.
    const std::vector<SpawnPoints>& TeamSpawnPoints() const { return _teamSpawnPoints; }

    /// Leaves the battle as if the game had been closed.
    void Leave() { LeaveFromGame(); }
    /// For a platform that suspends the game. Losing the focus on a desktop is no pause.
    void OnApplicationPause(bool paused);

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    void InitMinimap();
    bool WasAwayTooLong() const;
    static void LeaveFromGame();
    static void ChangeMasterClientIfAvailable();

    std::vector<SpawnPoints> _teamSpawnPoints;
    Subscription _disconnected;
    DateTime _pauseTime;
};

}  // namespace Quorvane
