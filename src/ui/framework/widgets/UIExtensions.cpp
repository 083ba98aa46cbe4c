/*
 * Helpers that screens share: events kept on the host, calls that change or show the current ship,
 * and layout arithmetic for scroll rows and pivots. A ship change goes to the backend first, and
 * the port shows the ship only after a successful answer.
 */
#include "ui/framework/widgets/UIExtensions.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "model/PlayerData.h"
#include "model/rules/Reward.h"
#include "model/state/Player.h"
#include "presentation/PresentationServices.h"
#include "presentation/cameras/MapMenu.h"

namespace Quorvane {

namespace {

// Held by the host, so whoever raises an event and whoever subscribes to it get the same object.
struct SharedEvents : System {
    using System::System;
    Event<> dailyTaken, silverChestWanted, goldChestWanted, vipChestWanted;
};

/// An answer of the backend may come when the port is no longer there.
void ViewInPort(int shipId) {
    if (auto* port = PresentationServices::MapMenu()) port->ViewShip(shipId);
}

int LevelOf(int shipId, Models::PartLevelState Models::StateShip::* part) {
    const auto& player = BackendServices::PlayerData();
    const auto& ships = player.Player().Ships;
    // Ownership is tested first, because `at` throws for a ship that is not in the map.
    return BackendServices::Backend().HasShip(shipId) ? (ships.at(shipId).*part).GetLevel(player) : 0;
}

}  // namespace

Event<>& UIExtensions::UpDateDailyUIEvent() {
    return Host().Get<SharedEvents>().dailyTaken;
}

Event<>& UIExtensions::ShowSilverChestForBuyEvent() {
    return Host().Get<SharedEvents>().silverChestWanted;
}

Event<>& UIExtensions::ShowGoldChestForBuyEvent() {
    return Host().Get<SharedEvents>().goldChestWanted;
}

Event<>& UIExtensions::ShowVipChestForBuyEvent() {
    return Host().Get<SharedEvents>().vipChestWanted;
}

int UIExtensions::CalculateBonus(int price, int bonus) {
    // The bonus becomes a factor: 15 per cent on a price of 200 is 1.15 * 200 = 230.
    return Math::RoundToInt((static_cast<float>(bonus) * 0.01f + 1) * static_cast<float>(price));
}

void UIExtensions::ChangeCurrentShip(int id) {
    // The id is captured by value, since the answer may come after this call has returned.
    BackendServices::Backend().ChangeCurrentShipID(id, [id](const Models::TransactionResult& result) {
        if (result.Success) return ViewInPort(id);
        Log::Error("Cannot change ship to {}", id);
    });
}

void UIExtensions::ChangeModelBackToCurrentID() {
    if (PresentationServices::IsMapMenu()) ViewInPort(BackendServices::PlayerData().Player().CurrentShip);
}

int UIExtensions::GetCurrentHullLvl(int shipID) {
    return LevelOf(shipID, &Models::StateShip::Hull);
}

int UIExtensions::GetCurrentSailLvl(int shipID) {
    return LevelOf(shipID, &Models::StateShip::Sail);
}

Node& UIExtensions::InstanceForUI(const ObjectTemplate& source, Node& parent) {
    Node& copy = source.Instantiate(&parent);
    // Makes the copy visible even when the template itself is kept switched off.
    copy.SetActive(true);
    return copy;
}

void UIExtensions::HorizontalSnapToElement(ScrollView& scrollRect, RectTransform* targetChild) {
    if (!targetChild) return Log::Warning("HorizontalScrollToElement: Target child is null!");
    RectTransform& frame = RectTransform::Of(scrollRect.GetNode());
    RectTransform& content = *scrollRect.content;
    RectTransform& viewport = *scrollRect.viewport;
    // A rectangle's own origin is its pivot.
    const auto pivotX = [&frame](RectTransform& rect) { return frame.ScreenToLocal(rect.ToScreen().origin).x; };
    // Both pivots are measured in the frame's space, so their difference can be used as a shift.
    // With a size delta of 600, an item 100 wide and its pivot 450 to the right of the content's,
    // x is 300 + 50 - 450 = -100.
    const float x = std::abs(viewport.SizeDelta().x * 0.5f) + targetChild->Size().x * 0.5f +
                    (pivotX(content) - pivotX(*targetChild));
    // Content 1000 wide in a viewport of 600 goes no further left than -400. The vertical position
    // is kept.
    content.SetAnchoredPosition({std::max(x, viewport.Size().x - content.Size().x), content.AnchoredPosition().y});
    const Vec2 position = scrollRect.NormalizedPosition();
    // The limit above holds one end only; clamping the normalized position brings the row back if
    // it has passed either.
    if (position.x > 1 || position.x < 0)
        scrollRect.SetNormalizedPosition({Math::Clamp(position.x, 0.0f, 1.0f), position.y});
}

void UIExtensions::SetPivot(RectTransform* rectTransform, Vec2 pivot) {
    if (!rectTransform) return;
    const Vec2 scale = rectTransform->GetNode().LocalScale();
    // Worked out before `SetPivot`, as it needs the old pivot. At scale 1 and width 100, moving
    // the pivot from 0 to 0.5 shifts the position by 50, which keeps the rectangle in place.
    const Vec2 position =
        rectTransform->LocalPosition() - scale * rectTransform->Size() * (rectTransform->Pivot() - pivot);
    rectTransform->SetPivot(pivot);
    rectTransform->SetLocalPosition(position);
}

std::string UIHelper::UIHelperSerialer::ReturnKindReward(const Models::RewardPtr& reward) {
    using namespace Models;
    if (!reward) return "error";
    // A ship or a premium has no amount to name, so its type is returned instead.
    if (reward->As<PremiumReward>() || reward->As<ShipBuyReward>()) return reward->Type;
    const bool isAmount = reward->As<ConsumableReward>() || reward->As<MoneyReward>() || reward->As<AmmoReward>();
    // The three amount types are read through `ResourceReward`, which holds their `Kind`; a new
    // type of amount has to be added to the test above, or it gives "error".
    return isAmount ? reward->As<ResourceReward>()->Kind : "error";
}

}  // namespace Quorvane
