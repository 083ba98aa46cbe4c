/*
 * Sends the on-screen and the hardware back button to the UI root's GoBack, and adds slots to the
 * grid on a key press.
 */
#include "ui/workshop/UIWorkshopShop.h"

#include <utility>

#include "platform/input/Input.h"
#include "ui/UIServices.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {

namespace {
constexpr int SlotsPerPress = 10;
}

void UIWorkshopShop::OnSpawn() {
    if (backButton) backButton->Clicked.Add(*this, [] { UIServices::UI().GoBack(); });
}

void UIWorkshopShop::HandleHardwareBackButton(FlagEventArgs& press) {
    // The exchange claims the press and returns early if another handler had already taken it.
    if (std::exchange(press.flag, true)) return;
    UIServices::UI().GoBack();
}

void UIWorkshopShop::OnFrame() {
    if (!GetEngine().Get<Input>().WasKeyPressed(Key::J)) return;
    for (int i = 0; i < SlotsPerPress; ++i) slotPrefab.Instantiate(slotsGrid.Get());
}

}  // namespace Quorvane
