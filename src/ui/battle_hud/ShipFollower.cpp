#include "ui/battle_hud/ShipFollower.h"

#include <stdexcept>

#include "base/Format.h"
#include "battle/BattleServices.h"
#include "battle/cameras/ShipCamera.h"
#include "battle/ships/Ship.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/events/Messenger.h"
#include "presentation/cameras/SceneCamera.h"
#include "ui/battle_hud/HudHelpers.h"

namespace Quorvane {

void ShipFollower::Follow(Ship& ship) {
    _ship = ship;
    _nextInternalUpdate = GameTime() + InternalUpdate;
    SetScale(1);
    box->SetActive(false);
    Boot::WaitFrames(1, _use, [this] { SetEnabled(LivingShip() != nullptr); });
}

void ShipFollower::ObeyTargetMarking() {
    Listen(&ShipFollower::OnScaleChange);
    Listen(&ShipFollower::OnSiblingOrder);
}

void ShipFollower::OnDespawn() {
    _use.CancelCallbacks();
    _ship = nullptr;
}

Ship* ShipFollower::LivingShip() const {
    return _ship && _ship->NotDead() ? _ship.Get() : nullptr;
}

bool ShipFollower::IsAimedAt() const {
    return _ship == BattleServices::ShipCamera()->HitShip();
}

Vec3 ShipFollower::AnchorPosition() const {
    return (BattleServices::ShipCamera()->IsZoom() ? _ship->IndicatorHulls() : _ship->IndicatorSails()).Position();
}

float ShipFollower::Distance() const {
    const Ship* own = OwnShip();
    const Node& from = own && own->NotDead() ? own->GetNode() : Boot::SceneCamera().GetNode();
    return glm::length(Math::Flat(AnchorPosition() - from.Position()));
}

std::string ShipFollower::DistanceText(float metres) {
    return Format(" {0:F2} km", metres / 1000);
}

void ShipFollower::OnLateFrame() {
    if (!_ship || !_ship->View() || !BattleServices::ShipCamera()) return;
    const Vec3 onScreen = ProjectToScreen(AnchorPosition());
    _draw = onScreen.z >= 0;
    SetShow(_draw);
    if (!_draw) return;

    GetRect()->SetScreenPosition(Vec2(onScreen));
    if (GameTime() < _nextInternalUpdate) return;
    _nextInternalUpdate = GameTime() + InternalUpdate;
    SlowUpdate();
}

void ShipFollower::OnScaleChange(const ShipIndicatorScaleMessage& message) {
    if (LivingShip() && (!message.target || message.target == _ship)) GetNode().SetLocalScale(message.scale);
}

void ShipFollower::OnSiblingOrder(const ShipIndicatorSetSiblingMessage& message) {
    if (!LivingShip() || message.target != _ship) return;
    switch (message.order) {
        case SiblingOrder::First: return GetNode().SetAsFirstSibling();
        case SiblingOrder::Last: return GetNode().SetAsLastSibling();
        case SiblingOrder::Order: return GetNode().SetSiblingIndex(message.orderIndex);
        default: throw std::out_of_range("order");
    }
}

}  // namespace Quorvane
