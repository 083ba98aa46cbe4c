#pragma once

#include "base/Curve.h"
#include "battle_rules/contracts/Enums.h"
#include "core/components/BaseObj.h"
#include "platform/scene/Layers.h"
#include "platform/tween/Tween.h"

namespace Quorvane {

class ShipView;

/// Moves the point that the scene camera's rig looks at.
class MenuCameraAnimationsHelper {
public:
    void SetCameraLookTargetPosition(const Node& targetPoint);
    /// Raises the point as the camera draws back.
    void SetLookTargetSmooth(float camDistancePercentage, bool instant);
    void SetLookTargetPosition(Vec3 position);
    Vec3 GetLookTargetPosition() { return LookTarget().Position(); }
    static void SetFOVForCurrentShipCategory(::Contracts::ShipCategory category, float duration);

private:
    Node& LookTarget();

    Ref<Node> _tempLookTarget;
    Tween _rise;
};

/// The camera that circles the ship in the port, and the player's wreck in battle. Its root yaws, the pivot above it
/// pitches, and the slot stands behind the pivot. Vertical angles are negative from above.
class MenuCamera final : public BaseObj {
public:
    using ShipCategory = ::Contracts::ShipCategory;

    // Set by the template.
    Ref<Node> pivot;
    Ref<Node> camSlot;
    float rangeVerticalTop = -65;
    float minCamHeight = 2.5f;
    float smoothTurning = 10;
    /// The share of the distance range for each pixel of a pinch.
    float zoomSpeed = 20;
    float startHorizontal = -125;
    float startVertical = -20;
    float startCamDistantPercentage = 0.3f;
    float speed = 0.7f;
    LayerMask layersToCollide = 0;
    /// The pivot's height in ship heights, from the nearest distance (0) to the farthest (1).
    Curve portScreenHeightCoeff;

    /// Circles `slot`. Keeps the player's view when it is already set up, unless forced.
    void Init(Vec3 slot, bool force);
    void InitAsDeathCam(Vec3 slot);
    void Deinit();

    void SetTarget(const ShipView& ship, float minDist, float height, bool setImmediately);
    void SetTarget(const Node& targetPoint, ShipCategory shipCategory, float minDist, float height,
                   bool setImmediately);
    void SetPortScreenMode();
    void ResetLookTargetPosition() { SetShipActualPivotHeight(false); }

    Node& Pivot() const { return *pivot; }
    Node& CamSlot() const { return *camSlot; }
    ShipCategory CurrentShipCutegory() const { return _currentShipCutegory; }

    // For the workshop, which takes the camera from the player and flies it.

    void SetCameraInteractableState(bool interactable) { _isInteractable = interactable; }
    /// Pitch and yaw.
    void SetCameraRotationValue(Vec2 value);
    Vec2 GetCurrentCamerasRotationValue() const {
        return {pivot->LocalEulerAngles().x, GetNode().LocalEulerAngles().y};
    }
    /// Glides to the height and distance that suit the ship's class.
    void SetCameraPositionValue(float duration, const Curve& animationCurve);
    void SetCameraPositionValue(Vec3 target, float duration, const Curve& animationCurve);
    void SetFOVForCurrentShipCategory(float duration) {
        _helper.SetFOVForCurrentShipCategory(_currentShipCutegory, duration);
    }
    void SetLookTargetPosition(Vec3 position) { _helper.SetLookTargetPosition(position); }
    Vec3 GetLookTargetPosition() { return _helper.GetLookTargetPosition(); }
    /// Goes back to where it stood before the first flight.
    void Reset();

private:
    static constexpr float MaxDist = 105;

    struct SavedPose {
        Vec3 pivot, camSlot;
    };

    void OnFrame() override;
    void CommonInit(Vec3 slot);
    void UpdateZoom();
    void SetZoom(float percentage, bool instant);
    void NormalizeCam() { SetZoom(DesiredPercentage() * zoomSpeed, true); }
    void UpdateCam(Vec2 input);
    void CalcRangeVertDown();
    void SetShipActualPivotHeight(bool instant);
    float DistanceAt(float percentage) const { return Math::LerpUnclamped(_minDist, MaxDist, percentage); }
    float DesiredPercentage() const;

    MenuCameraAnimationsHelper _helper;
    Vec3 _slot;
    Vec2 _inputCamRot;
    float _horizontal = 0, _vertical = 0;
    float _rangeVerticalDown = 0;
    float _pivotHeight = 0, _desiredPivotHeight = 0;
    float _currentDist = 0, _desiredCurrDist = 0;
    float _minDist = 0;
    float _camDistPercentage = 0;
    float _shipHeightCoeff = 0;
    ShipCategory _currentShipCutegory{};
    std::optional<SavedPose> _beforeFlight;
    bool _inited = false;
    bool _desiredDistanceSetted = false;
    bool _isInteractable = true;
};

}  // namespace Quorvane
