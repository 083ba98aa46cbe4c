#pragma once

#include <vector>

#include "core/components/BaseObj.h"
#include "presentation/environment/WindSpark.h"

namespace Quorvane {

class WindController;

/// Shows where the wind blows, by a drift of sparks ahead of the player's ship.
class WindSparksSpawner : public Lifetime {
public:
    /// How far ahead of the ship the middle of the drift lies, and its radius.
    float spawnerOffset = 100;
    float spawnerRadius = 70;
    /// The most that live at once.
    int amountOfSparks = 50;
    /// The least distance between two of the places where sparks appear.
    float sampleRadius = 10;
    float emissionOverSecond = 20;
    float emissionTimeRandom = 0.5f;
    float sparkLifetime = 5;
    float sparkSpeed = 10;

    void Init(WindController& windController);
    /// Sparks in flight live on.
    void DeInit();
    int SpawnedSparks() const { return _spawnedSparks; }

private:
    Routine SpawnRoutine(std::weak_ptr<void> alive);
    void SpawnSpark(Vec2 point);
    void WindChangedHandler(Vec3 dir);
    void HandleSpikeDied(WindSpark& spark);

    Event<Vec3> _windChanged;
    Ref<WindController> _windController;
    RoutineHandle _spawnRoutine;
    std::vector<Vec2> _pointsField;
    Vec3 _direction{1, 0, 0};
    bool _isActive = false;
    int _spawnedSparks = 0;
};

}  // namespace Quorvane
