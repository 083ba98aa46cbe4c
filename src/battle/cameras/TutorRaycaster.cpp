/*
 * Each frame, casts a ray from the current ship camera's slot and calls OnSighted on the sight
 * target of the node it strikes, if there is one.
 */
#include "battle/cameras/TutorRaycaster.h"

#include "battle/BattleServices.h"
#include "battle/cameras/ShipCamera.h"
#include "battle/cameras/SightTarget.h"
#include "core/events/Messages.h"
#include "core/events/Messenger.h"
#include "platform/physics/PhysicsWorld.h"

namespace Quorvane {
namespace {

constexpr float SightRange = 100000;

}  // namespace

void TutorRaycaster::Init(ShipCamera* camera) {
    _cam = camera;
    // Fetches the camera again at each switch, since the one passed in may no longer be the one in
    // use.
    Messenger::Common().Subscribe<ShipCameraSwitchedMessage>(*this, [this] { _cam = BattleServices::ShipCamera(); });
}

void TutorRaycaster::OnFrame() {
    if (!_cam) return;
    const Node& slot = _cam->CamSlot();
    const auto hit = GetEngine().Get<PhysicsWorld>().Raycast(slot.Position(), slot.Forward(), SightRange, layerMask);
    if (auto* target = hit ? hit->node->Get<ISightTarget>() : nullptr) target->OnSighted();
}

}  // namespace Quorvane
