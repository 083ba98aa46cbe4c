/*
 * Holds the current wind as one vector and raises `WindChanged` whenever it is replaced. Start and
 * stop messages feed that vector, but both are dropped while the tutorial is active. Match events
 * switch the sparks on at the battle's start and off at the player's death. `Init` makes the
 * subscriptions, and `DeInit`, which also runs on disable, ends them.
 */
#include "battle/WindController.h"

#include "backend/BackendServices.h"
#include "battle/BattleServices.h"
#include "battle/IBattleTutorial.h"
#include "battle/Match.h"
#include "battle/WindSparksSpawner.h"
#include "core/CoreServices.h"
#include "core/events/Messages.h"
#include "model/CommonData.h"

namespace Quorvane {

void WindController::Init() {
    const Contracts::WindSettings& settings = BackendServices::CommonData().BattleSettings.WindSettings;
    // The settings are percentages, so 150 becomes 1.5. The cast comes before the division to keep
    // the fraction.
    _windInfo.UpWindMultiplier = static_cast<float>(settings.UpwindMultiplayer) / 100;
    _windInfo.DownWindMultiplier = static_cast<float>(settings.DownwindMultiplayer) / 100;

    BattleServices::Match().SelfPlayerDeath.Add(_listening, [this] { DeactivateWindSparks(); });
    BattleServices::Match().BattleStarted.Add(_listening, [this] { ActivateWindSparks(); });
    Messenger::Common().Subscribe<WindStopMessage>(_listening, [this] { StopWind(); });
    Messenger::Common().Subscribe<WindStartMessage>(_listening, std::bind_front(&WindController::StartWind, this));
}

void WindController::DeInit() {
    _listening.CancelCallbacks();
    WindChanged.Clear();
    DeactivateWindSparks();
}

void WindController::StartWind(const WindStartMessage& message) {
    if (CoreServices::Require<IBattleTutorial>().IsActive()) return;
    // The two angles are in degrees and independent: 30 and 30 give a vector of length 1, 0 and 90
    // give (1, 0, 1).
    const Vec2 angles = glm::radians(Vec2(message.XAxis, message.ZAxis));
    ChangeWindDirection({std::cos(angles.x), 0, std::sin(angles.y)});
}

void WindController::StopWind() {
    if (!CoreServices::Require<IBattleTutorial>().IsActive()) ChangeWindDirection({});
}

void WindController::ChangeWindDirection(Vec3 direction) {
    _windDirection = direction;
    WindChanged.Raise(direction);
}

void WindController::ActivateWindSparks() {
    if (windSparksSpawner) windSparksSpawner->Init(*this);
}

void WindController::DeactivateWindSparks() {
    if (windSparksSpawner) windSparksSpawner->DeInit();
}

}  // namespace Quorvane
