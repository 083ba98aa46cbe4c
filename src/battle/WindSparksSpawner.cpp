/*
 * Emits pooled sparks one by one around a point ahead of the player's ship, for as long as there
 * is wind. A routine run by the wind controller paces the emission, and each spark is tied to a
 * private event that relays wind changes. The count of live sparks rises on spawning and falls
 * when a spark reports its death.
 */
#include "battle/WindSparksSpawner.h"

#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/PlayersHolder.h"
#include "battle/WindController.h"
#include "battle/ships/Ship.h"
#include "core/boot/Boot.h"
#include "platform/render/SceneRenderer.h"
#include "presentation/environment/PoissonDisc.h"

namespace Quorvane {

void WindSparksSpawner::Init(WindController& windController) {
    // Ends any earlier run first, so that a second call leaves neither two handlers nor two
    // routines.
    DeInit();
    if (_pointsField.empty()) {
        _pointsField = SamplePoissonDisc(spawnerRadius, sampleRadius, Host().Get<SceneRenderer>().Decoration());
        if (!Boot::PoolLoaded<WindSpark>()) Boot::PreSpawn<WindSpark>();
    }
    // An empty field lowers the limit to 0, so the routine never takes a remainder by zero.
    amountOfSparks = std::min(amountOfSparks, static_cast<int>(_pointsField.size()));
    _windController = windController;
    _direction = BattleServices::Match().WindDirection();
    _isActive = _direction != Vec3(0);
    windController.WindChanged.Add(this, &WindSparksSpawner::WindChangedHandler);
    _spawnRoutine = windController.StartRoutine(SpawnRoutine(Watch()));
}

void WindSparksSpawner::DeInit() {
    if (!_windController) return;
    _isActive = false;
    _windController->WindChanged.Remove(this, &WindSparksSpawner::WindChangedHandler);
    _spawnRoutine.Stop();
}

Routine WindSparksSpawner::SpawnRoutine(std::weak_ptr<void> alive) {
    // The routine belongs to the controller and can outlast this object, so the token is checked
    // after every wait, before any member is touched.
    for (size_t next = 0; !alive.expired();) {
        if (_isActive && _spawnedSparks < amountOfSparks) SpawnSpark(_pointsField[next++ % _pointsField.size()]);
        const float jitter = Host().Get<SceneRenderer>().Decoration().Range(-emissionTimeRandom, emissionTimeRandom);
        // With 20 a second and a jitter of 0.5, the wait is between 1/20.5 and 1/19.5 seconds. It
        // goes on ticking in a calm, so emission resumes by itself.
        co_await Wait::Seconds(1 / std::abs(emissionOverSecond + jitter));
    }
}

void WindSparksSpawner::SpawnSpark(Vec2 point) {
    const Ship* ship = BattleServices::PlayersHolder().SelfShip();
    if (!ship) return;
    const Vec3 fullOffset = ship->GetNode().Position() + ship->GetNode().Forward() * spawnerOffset;
    // Half the drift's length: at speed 10 for 5 seconds in a wind of length 1, the spark starts
    // 25 upwind and passes its point midway.
    const Vec3 upwind = -_direction * sparkSpeed * sparkLifetime * 0.5f;

    auto& spark = Boot::Spawn<WindSpark>();
    _windChanged.Add(&spark, &WindSpark::WindChangedHandler);
    spark.Died.Add(this, &WindSparksSpawner::HandleSpikeDied);
    spark.GetNode().SetPosition(fullOffset + upwind + Vec3(point.x, 0, point.y));
    spark.GetNode().SetEulerAngles({0, Math::Yaw(_direction), 0});
    spark.Init(sparkLifetime, _direction, sparkSpeed);
    ++_spawnedSparks;
}

void WindSparksSpawner::WindChangedHandler(Vec3 dir) {
    _direction = dir;
    _isActive = dir != Vec3(0);
    _windChanged.Raise(dir);
}

void WindSparksSpawner::HandleSpikeDied(WindSpark& spark) {
    // A pooled spark can be handed out again, so both ties are undone here, or its next life would
    // have them twice.
    spark.Died.Remove(this, &WindSparksSpawner::HandleSpikeDied);
    _windChanged.Remove(&spark, &WindSpark::WindChangedHandler);
    --_spawnedSparks;
}

}  // namespace Quorvane
