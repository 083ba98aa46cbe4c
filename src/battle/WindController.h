#pragma once

#include "ships/ShipPhysController.h"

namespace Quorvane {

/// The battle's wind, as this client knows it.
// TODO: only what ships ask of it is here.
class WindController : public Component {
public:
    Event<Vec3> WindChanged;

    /// Zero in a calm.
    Vec3 WindDirection() const { return _windDirection; }
    WindInfo ExtractWindInfo() const { return _windInfo; }

private:
    Vec3 _windDirection;
    WindInfo _windInfo;
};

}  // namespace Quorvane
