/*
 * Picks a template by gun name or ball type and spawns it under the caller's node.
 */
#include "core/boot/Boot.h"
#include "presentation/views/BallView.h"
#include "presentation/views/ViewData.h"

namespace Quorvane {

Node& ViewData::SpawnGun(const std::string& name, Node& parent) const {
    return Boot::Spawn(parent, GunTemplate(name));
}

BallView& ViewData::SpawnBall(Contracts::CannonballType type, Node& parent) const {
    // The template's root must carry the `BallView`, as `Require` is called on the spawned root.
    return Boot::Spawn(parent, BallTemplate(type)).Require<BallView>().Init();
}

}  // namespace Quorvane
