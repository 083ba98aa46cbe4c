#pragma once

#include "base/Curve.h"
#include "battle_rules/contracts/Enums.h"
#include "core/Game.h"

namespace Quorvane {

class LogicArgs;

/// A place in the world for one class of ship.
struct CameraTargetPositionOfTypeHolder {
    ::Contracts::ShipCategory ShipCategory{};
    Vec3 CameraTargetPosition;
};

/// A glide of the port's camera to one of the workshop's views.
struct CameraFlyAnimationData {
    /// Pitch and yaw, each within half a turn of 0.
    Vec2 targetCameraRotation;
    /// What the camera comes to look at.
    std::vector<CameraTargetPositionOfTypeHolder> targetPositionOfTypes;
    float cameraFlyDuration = 0.8f;
    Curve flyCurve{{0, 0}, {1, 1}};

    /// Also moves the camera to the workshop's height and distance.
    void PlayFlyCameraAnimation(bool instant) const;
    void PlayFlyCameraAnimation(Vec2 rotation, Vec3 position, bool instant) const;
    /// Throws when the class of the ship on show has no place.
    Vec3 GetTargetPosition() const;
    static Vec2 GetCurrentRotationValue();
};

/// Moves a battle map's camera slot to where it frames the ship that the player has picked.
class MapBatllePreviewCameraPositionController final : public Component {
public:
    std::vector<CameraTargetPositionOfTypeHolder> cameraPositionDependOnShipTypes;  // Set by the scene.

private:
    void OnEnable() override;
    void OnDisable() override { _selection.Dispose(); }
    void ChangeCameraPosition(const LogicArgs& args);

    Subscription _selection;
};

}  // namespace Quorvane
