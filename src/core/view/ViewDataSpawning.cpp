/*
 * Spawns guns and balls from their templates under a given parent and returns the view component,
 * which the template must carry.
 */
#include "core/boot/Boot.h"
#include "core/view/ViewData.h"
#include "ships/BallView.h"
#include "ships/weapons/GunView.h"

namespace Quorvane {

GunView& ViewData::SpawnGun(const std::string& name, Node& parent) const {
    return Boot::Spawn(parent, GunTemplate(name)).Require<GunView>();
}

BallView& ViewData::SpawnBall(Contracts::CannonballType type, Node& parent) const {
    return Boot::Spawn(parent, BallTemplate(type)).Require<BallView>().Init();
}

}  // namespace Quorvane
