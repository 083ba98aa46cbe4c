#pragma once

#include "core/components/BaseObj.h"
#include "platform/physics/PhysicsWorld.h"

// General orbit cameras for trying scenes out. No screen of the game uses them.
namespace Quorvane {

/// A root that yaws, a pivot above it that pitches, and a slot behind the pivot that comes in when something is in the
/// way.
class OrbitRig {
public:
    Ref<Node> pivot;
    Ref<Node> camSlot;
    float pivotHeight = 4;
    float slotOffset = 7;
    float startVertical = -20;
    Vec2 rangeVertical{-70, 30};
    float smoothTurning = 10;
    LayerMask ignoreColliderLayers = 0;
    /// Seconds for the slot to come in, and to go back out.
    float clipMoveTime = 0.05f, returnTime = 0.2f;
    float sphereCast = 0.1f;
    float closestDistance = 0.5f;

    float Horizontal() const { return _horizontal; }
    float Vertical() const { return _vertical; }
    float SlotDistance() const { return _slotDistance; }
    bool IgnoreColliders() const { return _ignoreColliders; }
    void SetIgnoreColliders(bool val);

protected:
    /// Whether the root yaws in its parent's space or in the world's.
    enum class RootTurn { Local, World };

    /// Puts the slot at its full distance and the pivot at that pitch, at once.
    void Restart(float horizontal, float vertical);
    void Orbit(Node& root, Vec2 turn, RootTurn rootTurn);

private:
    void SetSlotDistance(float distance);
    void ProtectFromCollision();

    float _horizontal = 0, _vertical = 0;
    float _slotDistance = 0, _slotMoveVelocity = 0;
    bool _ignoreColliders = false;
    std::vector<Ref<Collider>> _overlaps;
    std::vector<RaycastHit> _hits;
};

/// A pooled rig around a node or a point, which its owner turns each frame.
class OrbitCamera final : public BaseObj, public OrbitRig {
public:
    float startHorizontal = 0;

    void SetTarget(Vec3 point);
    /// Null leaves it circling where the last target was.
    void SetTarget(Node* target);
    void UpdateCam(float rotateHorizontal, float rotateVertical);

private:
    void OnSpawn() override;
    void Snap(Vec3 position, Vec3 targetAngles);

    Ref<Node> _target;
    Vec3 _staticPoint;
};

/// A rig around its own node, turned by the axes "RotateX" and "RotateY". The scene sets its pivot and slot.
class Orbiter final : public BaseBehaviour, public OrbitRig {
public:
    Orbiter();
    /// Starts it, and answers the slot.
    Node& Go();

private:
    void OnFrame() override;
};

/// The middle mouse button pans; with Alt it orbits, and with Alt and Control it zooms, as the wheel does.
class CameraControll final : public Component {
public:
    /// Made `distance` ahead when the scene sets none.
    Ref<Node> target;
    Vec3 targetOffset;
    float distance = 5, minDistance = 0.6f, maxDistance = 20;
    float xSpeed = 200, ySpeed = 200;
    float yMinLimit = -80, yMaxLimit = 80;
    float zoomRate = 40, zoomDampening = 5;
    float panSpeed = 0.3f;

private:
    void OnEnable() override;
    void OnLateFrame() override;

    float _xDeg = 0, _yDeg = 0;
    float _currentDistance = 0, _desiredDistance = 0;
};

}  // namespace Quorvane
