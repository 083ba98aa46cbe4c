#pragma once

#include <vector>

#include "battle/ships/BallFlight.h"
#include "core/components/BaseObj.h"
#include "platform/physics/Contacts.h"

namespace Platform {
class Rigidbody;
class SphereCollider;
}  // namespace Platform

namespace Quorvane {

class BallView;
class ShipCollider;

/// One cannonball in flight, on every client alike. It passes through sails and ends at the first hull, shore or wave.
/// The shooter's own client reports its hits, and every client those of a bot.
class Ball : public BaseObj, public ContactListener {
public:
    // Set by the template.
    Ref<Rigidbody> body;
    Ref<SphereCollider> sphere;

    int PreSpawn() const override { return 40; }

    void Fire(Ship& ship, bool premium, CannonballType type, Vec3 start, Vec3 startFx, Vec3 end, int maxDistance);
    Vec3 CalcPosAtTime(float time) const { return _flight.PositionAt(time); }
    /// Shows the damage that this client expects of a hit. The referee's answer sets the real health.
    void SpawnDamage(Vec3 position, PartType part, CannonballType ammo, Ship& target);

    /// Fired by the local player.
    bool IsSelf() const;
    bool IsTypeSupport() const { return _type == CannonballType::Support; }
    bool IsTypeNormal() const { return _type == CannonballType::Normal; }
    bool IsTypeChain() const { return _type == CannonballType::Chain; }
    bool IsTypeBomb() const { return _type == CannonballType::Bomb; }

private:
    /// Whether the ball flies on after a contact.
    enum class Outcome { FliesOn, Spent };

    void OnSpawn() override;
    void OnDespawn() override;
    void OnFrame() override;
    void OnTriggerEnter(const TriggerContact& contact) override;

    void Reset();
    Outcome HitScenery(int layer, Vec3 position);
    Outcome HitShip(const ShipCollider& collider, Vec3 position);
    void ShowHit(Ship& target, PartType part, Vec3 position);
    void ReportHit(const Ship& target, PartType part, Vec3 position);

    Ref<Ship> _ship;
    Ref<BallView> _view;
    CannonballType _type = CannonballType::None;
    BallFlight _flight;
    float _time = 0;
    bool _premium = false;
    bool _fired = false;
    std::vector<Ref<Ship>> _shipSailsHits;
};

}  // namespace Quorvane
