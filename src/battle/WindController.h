#pragma once

#include <memory>

#include "battle/ships/ShipPhysController.h"

namespace Quorvane {

class WindSparksSpawner;
struct WindStartMessage;

/// The battle's wind, as this client knows it. In the tutorial it is always calm.
class WindController : public Component {
public:
    /// Set by the template; may be null.
    std::shared_ptr<WindSparksSpawner> windSparksSpawner;
    /// Loses its handlers at `DeInit`.
    Event<Vec3> WindChanged;

    void Init();
    void DeInit();

    /// Zero in a calm. Its length is the wind's strength, up to the root of two.
    Vec3 WindDirection() const { return _windDirection; }
    WindInfo ExtractWindInfo() const { return _windInfo; }
    void ChangeWindDirection(Vec3 direction);

private:
    void OnDisable() override { DeInit(); }
    void StartWind(const WindStartMessage& message);
    void StopWind();
    void ActivateWindSparks();
    void DeactivateWindSparks();

    Vec3 _windDirection;
    WindInfo _windInfo;
    Lifetime _listening;
};

}  // namespace Quorvane
