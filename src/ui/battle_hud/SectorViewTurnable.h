#pragma once

#include "ui/battle_hud/SectorView.h"

namespace Quorvane {

/// A sector's view that turns with the traverse of its guns, and finds its targets along that line.
class SectorViewTurnable : public SectorView {
public:
    Ref<Node> meshesPivot;  // Set by the template.

    void UpdateAngle(float offsetAngle) { meshesPivot->SetLocalEulerAngles({0, offsetAngle, 0}); }
    void ResetAngle() { UpdateAngle(0); }
    /// Takes a direction, not a position.
    void LookAtPoint(Vec3 target);

    using SectorView::GetRaycastTargets;
    void GetRaycastTargets(std::vector<RaycastHit>& results) override { CastAlong(meshesPivot->Forward(), results); }
};

}  // namespace Quorvane
