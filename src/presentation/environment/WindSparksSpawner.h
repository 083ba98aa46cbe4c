#pragma once

#include <vector>

#include "base/Curve.h"
#include "core/components/BaseObj.h"

namespace Platform {
class SpriteRenderer;
}

namespace Quorvane {

class WindController;

/// A streak that flies with the wind for a few seconds.
class WindSpark : public BaseObj {
public:
    /// Over the share of its life. At least two keys: from the last but one it fades out.
    Curve alphaInLifetime;
    /// Radians a second.
    float rotationToWindSpeed = 6;
    Event<WindSpark&> Died;

    int PreSpawn() const override { return 50; }

    void Init(float timeToLive, Vec3 direction, float speed);
    /// No wind makes it fade out.
    void WindChangedHandler(Vec3 dir);

private:
    void OnCreate() override;
    void OnFrame() override;
    void SetAlpha(float alpha);

    Ref<SpriteRenderer> _spriteRenderer;
    bool _isActive = false;
    float _currentLifetime = 0;
    float _timeToLive = 0;
    Vec3 _direction;
    float _speed = 0;
};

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
