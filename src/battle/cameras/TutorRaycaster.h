#pragma once

#include "core/Game.h"
#include "core/Layers.h"

namespace Quorvane {

class ShipCamera;

/// Tells a sight target, such as a tutorial marker, that the player is looking at it. It works only while its node is
/// switched on.
class TutorRaycaster : public Component {
public:
    LayerMask layerMask = LayerBit(Layers::TutorialTarget);

    /// From then on it follows the player's choice of camera.
    void Init(ShipCamera* camera);

private:
    void OnFrame() override;

    Ref<ShipCamera> _cam;
};

}  // namespace Quorvane
