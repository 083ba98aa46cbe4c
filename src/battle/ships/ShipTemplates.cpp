/*
 * Registers the functions that assemble ships, balls and gun parts from bare nodes. A ship's root
 * gets the body, colliders, physics, weapon and both move correctors, while a child slot carries
 * the rocking, so the swell never disturbs the body that physics moves. Balls get a body and a
 * sphere, and the remaining templates add nothing of their own.
 */
#include "battle/ships/ShipTemplates.h"

#include "battle/ships/Ball.h"
#include "battle/ships/HullCollider.h"
#include "battle/ships/HullHighlight.h"
#include "battle/ships/Ship.h"
#include "battle/ships/ShipCollider.h"
#include "battle/ships/ShipPhysController.h"
#include "battle/ships/correction/BotMoveCorrector.h"
#include "battle/ships/correction/PlayerMoveCorrector.h"
#include "battle/ships/weapons/GunSquad.h"
#include "battle/ships/weapons/ShipWeaponMain.h"
#include "battle/ships/weapons/SupportGun.h"
#include "battle/ships/weapons/WeaponSector.h"
#include "core/Layers.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Animator.h"

namespace Quorvane {
namespace {

/// The body stays level at the waterline; only the model rocks.
void AddBody(Node& root) {
    // Added ahead of ShipPhysController, whose OnCreate requires a Rigidbody on the same node.
    auto& body = root.Add<Rigidbody>();
    body.useGravity = false;
    body.lockPosition = {false, true, false};
    body.lockRotation = {true, false, true};
    body.maxAngularSpeed = 1.2f;
    root.Add<CapsuleCollider>().direction = CapsuleAxis::Z;
    root.Add<HullCollider>();
    root.Add<ShipCollider>();
    root.Add<ShipPhysController>();
}

/// Heaves, pitches and rolls the model with the swell, and lifts its bow as it gathers way.
Animator& AddRocking(Node& slot) {
    auto& animator = slot.Add<Animator>();
    animator.AddState("Idle", {});
    animator.always = [&slot](const Animator& parameters) {
        const Vec3 place = slot.Parent()->Position();
        // The ship's place shifts the phase, so ships lying apart do not rock in unison: 50 units
        // along x put one a second ahead.
        const double swell = GameTime() + 0.02 * place.x + 0.013 * place.z;
        const auto wave = [swell](double period) {
            return static_cast<float>(std::sin(swell * 2 * Math::Pi / period));
        };
        // Way reaches 1 at speed 15 and stays there. At 7.5 it is 0.5: the pitch then swings by
        // 0.95 degrees about a mean of -0.3, and the roll by 1.5. More speed thus means more
        // pitching and less rolling.
        const float way = Math::Clamp01(parameters.GetFloat(Ship::SpeedFloatId) / 15);
        // The three motions have different periods, so they keep drifting against each other
        // instead of repeating as one short loop.
        slot.SetLocalPosition({0, 0.22f * wave(4.7), 0});
        slot.SetLocalEulerAngles({(0.7f + 0.5f * way) * wave(5.9) - 0.6f * way, 0, (1.8f - 0.6f * way) * wave(7.3)});
    };
    return animator;
}

void Tune(MoveCorrector& corrector) {
    // Shores is already a mask, while Hull is a layer number that LayerBit must turn into one.
    corrector.obstacleMask = Layers::Shores | LayerBit(Layers::Hull);
    corrector.minSpeedLimit = 1;
    corrector.correctingAngularAcceleration = 3;
    corrector.forwardCheckDistance = 60;  // From amidships: the longest hull reaches half as far.
    // Both correctors sit on every ship, whoever commands her, so they start switched off.
    corrector.SetComponentEnabled(false);
}

void LayShip(Ship& ship, Node& root) {
    // Ship::OnCollisionEnter answers only to this layer, and the correctors' obstacle mask
    // includes it, so other ships are noticed through it.
    root.SetLayer(Layers::Hull);
    AddBody(root);
    root.Add<ShipWeaponMain>();
    root.Add<HullHighlight>();
    Tune(root.Add<PlayerMoveCorrector>());
    auto& botCorrector = root.Add<BotMoveCorrector>();
    Tune(botCorrector);
    botCorrector.sideslipThresholdDegrees = 25;  // More than she slips in an ordinary turn.

    ship.shipSlot = root.AddChild("Slot");
    ship.shipSlot->SetLayer(Layers::ShipParts);
    ship.shipRockingAnimator = AddRocking(*ship.shipSlot);
}

void LayBall(Ball& ball, Node& root) {
    root.SetLayer(Layers::Ball);
    ball.body = root.Add<Rigidbody>();
    ball.sphere = root.Add<SphereCollider>();
}

// For templates whose node needs no further parts or settings.
template <class T>
void LayBare(T&, Node&) {}

}  // namespace

void RegisterShipTemplates(Templates& templates) {
    templates.Add<Ship>(LayShip);
    templates.Add<Ball>(LayBall);
    templates.Add<WeaponSector>(LayBare);
    templates.Add<GunSquad>(LayBare);
    templates.Add<SupportGun>(LayBare);
    templates.Add<NavMeshAgent>(LayBare, "BotNavAgent");
}

}  // namespace Quorvane
