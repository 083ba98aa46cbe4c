/*
 * Keeps a pooled widget on the screen above one ship. Follow binds the ship and joins the label
 * spacing, OnLateFrame projects the ship's anchor each frame and runs SlowUpdate at a lower rate,
 * and OnDespawn undoes the binding. LabelRect and LabelRank tell where the label would naturally
 * stand and how much it matters, while Place takes a lift and a crowded-out flag, which
 * OnLateFrame goes on applying. The last projection, in _onScreen and _draw, links the two sides.
 */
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
#include "ui/battle_hud/LabelSpacing.h"

namespace Quorvane {

void ShipFollower::Follow(Ship& ship) {
    _ship = ship;
    _nextInternalUpdate = 0;
    _lift = 0;
    _crowdedOut = false;
    LabelSpacing::Instance().Add(*this);
    SetScale(1);
    box->SetActive(false);
    // The ship can sink during the frame of waiting, so her state is read when the callback runs.
    // The wait hangs on _use, which OnDespawn cancels.
    Boot::WaitFrames(1, _use, [this] { SetEnabled(LivingShip() != nullptr); });
}

void ShipFollower::ObeyTargetMarking() {
    Listen(&ShipFollower::OnScaleChange);
    Listen(&ShipFollower::OnSiblingOrder);
}

void ShipFollower::OnDespawn() {
    _use.CancelCallbacks();
    LabelSpacing::Instance().Remove(*this);
    _ship = nullptr;
}

Ship* ShipFollower::LivingShip() const {
    return _ship && _ship->NotDead() ? _ship.Get() : nullptr;
}

bool ShipFollower::IsAimedAt() const {
    return _ship == BattleServices::ShipCamera()->HitShip();
}

// The anchor changes with the zoom, so the label can jump between hull and sails without the ship
// moving.
Vec3 ShipFollower::AnchorPosition() const {
    return (BattleServices::ShipCamera()->IsZoom() ? _ship->IndicatorHulls() : _ship->IndicatorSails()).Position();
}

float ShipFollower::Distance() const {
    const Ship* own = OwnShip();
    const Node& from = own && own->NotDead() ? own->GetNode() : Boot::SceneCamera().GetNode();
    // Height is dropped, so neither a high camera nor a tall mast adds to the distance.
    return glm::length(Math::Flat(AnchorPosition() - from.Position()));
}

std::string ShipFollower::DistanceText(float metres) {
    return Format(" {0:F2} km", metres / 1000);
}

void ShipFollower::OnLateFrame() {
    if (!_ship || !_ship->View() || !BattleServices::ShipCamera()) return;
    const Vec3 onScreen = ProjectToScreen(AnchorPosition());
    // A negative depth means that the point is behind the camera, where its screen position would
    // mislead. _onScreen then keeps its last value.
    _draw = onScreen.z >= 0;
    SetShow(_draw && !_crowdedOut);
    if (!_draw) return;

    _onScreen = Vec2(onScreen);
    GetRect()->SetScreenPosition(_onScreen + Vec2(0, _lift));
    if (GameTime() < _nextInternalUpdate) return;
    _nextInternalUpdate = GameTime() + InternalUpdate;
    SlowUpdate();
}

std::optional<Rect> ShipFollower::LabelRect() {
    if (!LivingShip() || !_draw || !IsEnabled()) return std::nullopt;
    RectTransform& root = *GetRect();
    // Measured from the pivot, so that the lift in place now does not count.
    const Vec2 pivot = root.ScreenPosition();
    std::optional<Rect> all;
    for (const auto& part : labelParts) {
        if (!part || !part->IsActive()) continue;
        const Rect rect = RectTransform::Of(*part).ScreenRect();
        if (rect.Empty()) continue;
        all = all ? Rect::FromCorners(glm::min(all->Min(), rect.Min()), glm::max(all->Max(), rect.Max())) : rect;
    }
    if (!all) return std::nullopt;
    // Takes the current lift out again: with a lift of 40 the pivot stands 40 from _onScreen.y,
    // and the rectangle moves back by 40. Otherwise each placing would build on the one before.
    all->x += _onScreen.x - pivot.x;
    all->y += _onScreen.y - pivot.y;
    return all;
}

float ShipFollower::LabelRank() const {
    if (const Ship* own = OwnShip(); !own || own->Dead()) {
        // The ship camera went with her, and what it aimed at no longer counts.
        return Distance();
    }
    const ShipCamera* camera = BattleServices::ShipCamera();
    const bool chosen =
        IsAimedAt() || (camera && (camera->ShipTarget() == _ship.Get() || camera->PotentialTarget() == _ship.Get()));
    // A distance is a length and so at least 0, which leaves -1 below the rank of any ship that is
    // not chosen.
    return chosen ? -1 : Distance();
}

void ShipFollower::Place(float lift, bool crowdedOut) {
    // While the ship is out of the picture the flag is just stored, and OnLateFrame applies it
    // once she is drawn again.
    if (std::exchange(_crowdedOut, crowdedOut) != crowdedOut && _draw) SetShow(!crowdedOut);
    if (std::exchange(_lift, lift) == lift || !_draw || !_ship) return;
    GetRect()->SetScreenPosition(_onScreen + Vec2(0, _lift));
    OnPlaced();
}

void ShipFollower::OnScaleChange(const ShipIndicatorScaleMessage& message) {
    // A message without a target scales the followers of all living ships, whereas the sibling
    // order below needs an exact match.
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
