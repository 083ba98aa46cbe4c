#pragma once

#include "core/ModelNames.h"
#include "core/resources/Assets.h"
#include "model/ModelFwd.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

namespace UIExtensions {

// Events by which one screen nudges another.

/// The day's reward has been taken.
Event<>& UpDateDailyUIEvent();
/// A chest is the only way to a ship that the player asked for.
Event<>& ShowSilverChestForBuyEvent();
Event<>& ShowGoldChestForBuyEvent();
Event<>& ShowVipChestForBuyEvent();

inline void SendUpDateDailyEvent() {
    UpDateDailyUIEvent().Raise();
}
inline void ShowSilverChestForBuyEventCall() {
    ShowSilverChestForBuyEvent().Raise();
}
inline void ShowGoldChestForBuyEventCall() {
    ShowGoldChestForBuyEvent().Raise();
}
inline void ShowVipChestForBuyEventCall() {
    ShowVipChestForBuyEvent().Raise();
}

/// `price` and `bonus` per cent of it; halves go to the even neighbour.
int CalculateBonus(int price, int bonus);

/// Asks the backend to make the ship the current one, and then shows it in the port.
void ChangeCurrentShip(int id);
/// Shows the current ship in the port again, after a preview of another.
void ChangeModelBackToCurrentID();
/// 0 for a ship that the player does not own.
int GetCurrentHullLvl(int shipID);
int GetCurrentSailLvl(int shipID);

/// A copy of the template under `parent`, switched on.
Node& InstanceForUI(const ObjectTemplate& source, Node& parent);
/// Scrolls a row so that one of its items is in the middle, as far as its ends allow.
void HorizontalSnapToElement(ScrollView& scrollRect, RectTransform* targetChild);
/// Moves the pivot and leaves the rectangle where it is. Ignores null.
void SetPivot(RectTransform* rectTransform, Vec2 pivot);

}  // namespace UIExtensions

namespace UIHelper::UIHelperSerialer {

/// The kind of an amount, the type of a ship or a premium, and "error" for anything else.
std::string ReturnKindReward(const Models::RewardPtr& reward);

}  // namespace UIHelper::UIHelperSerialer

namespace SetAlphaExtension {

inline Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}
inline void SetAlpha(Graphic& graphics, float alpha) {
    graphics.SetAlpha(alpha);
}

}  // namespace SetAlphaExtension

namespace TransformChildExtension {

/// They leave the layout at once, and the tree at the end of the frame.
inline void KillAllChildren(Node& parent) {
    parent.DestroyChildren();
}

}  // namespace TransformChildExtension

}  // namespace Quorvane
