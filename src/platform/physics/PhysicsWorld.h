#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Contacts.h"
#include "platform/scene/Layers.h"
#include "platform/scene/System.h"

class btConvexShape;

namespace Platform {

class BodyProxy;

struct RaycastHit {
    Ref<Collider> collider;
    Ref<Node> node;  // The node of the collider's body, or its own when it is scenery.
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

/// Moves the rigid bodies in each physics step, reports contacts, and answers questions about the colliders as they
/// stand now. Queries see triggers as well as solid colliders. Directions need not be normalised. Lists of hits come
/// nearest first.
class PhysicsWorld : public System {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    /// Whether colliders on two layers meet at all; every pair does at first. Set this before the colliders exist.
    void SetLayersCollide(int a, int b, bool collide);

    /// Rays and spheres do not hit a collider that they start in.
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                      LayerMask mask = DefaultRaycastLayers);
    void RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, std::vector<RaycastHit>& hits);
    std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                         LayerMask mask = DefaultRaycastLayers);
    void SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask mask,
                       std::vector<RaycastHit>& hits);
    /// Sweeps an unrotated box. What it overlaps at the start is reported with distance 0.
    void BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, float maxDistance, LayerMask mask,
                    std::vector<RaycastHit>& hits);
    void OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Ref<Collider>>& colliders);

    /// The surfaces of the solid colliders without a body, in world space.
    TriangleList SceneryTriangles(LayerMask mask);

private:
    friend class Collider;
    friend class Rigidbody;
    struct Simulation;
    struct Overlap;
    enum class AtStart { Ignore, Report };

    void Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    void Add(BodyProxy& body);
    void Remove(BodyProxy& body);

    void OnPhysicsStep() override;
    void OnBeforeFrame() override;
    void OnInput() override;
    void AssignColliders();
    void SetScenery(ColliderProxy& collider, bool isScenery);
    void ReportCollisions();
    void ReportTriggers();
    void FindOverlaps(ColliderProxy& trigger, std::vector<Overlap>& overlaps);
    void Cast(btConvexShape& shape, Vec3 origin, Vec3 move, LayerMask mask, AtStart atStart,
              std::vector<RaycastHit>& hits);

    std::unique_ptr<Simulation> _simulation;
    std::vector<ColliderProxy*> _colliders;
    std::vector<BodyProxy*> _bodies;
    std::array<LayerMask, 32> _collidesWith{};
    uint64_t _lastColliderId = 0;
    std::set<std::pair<uint64_t, uint64_t>> _overlapping;     // Collider ids.
    std::set<std::pair<const void*, const void*>> _touching;  // Bullet's objects.
};

}  // namespace Platform
