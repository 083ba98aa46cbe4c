/*
 * Keeps one of three ammunition slots chosen and announces when the choice moves. A slot turns its
 * button's click into an event of its own; the panel's handler then moves the choice, and an empty
 * bomb stock goes through the same handler. Init fills in the chosen slot that the handler
 * dereferences.
 */
#include "ui/battle_hud/guns/AmmoTypePanel.h"

#include "ui/battle_hud/HudHelpers.h"

namespace Quorvane {

void AmmoSlot::Init() {
    button->Clicked.Add(*this, [this] { OnSlotClicked.Raise(); });
}

void AmmoSlot::SetCount(int count) {
    _count = count;
    SetVisible(countText, count >= 0);
    if (countText) countText->SetText(std::to_string(count));
}

void UIAmmoTypeSlotView::SetParamsPreShow(bool chosen, bool available, int count) {
    SetAvailable(available);
    SetCount(count);
    SetChosen(chosen);
}

void UIAmmoTypeSlotView::SetAvailable(bool available) {
    _available = available;
    // Without a picture for the unavailable state the normal one is left as it is, and only the
    // flag changes.
    if (!ammoUnavailableImage) return;
    SetVisible(ammoImage, available);
    SetVisible(ammoUnavailableImage, !available);
}

void UIAmmoTypeSlotView::SetChosen(bool chosen) {
    _chosen = chosen;
    SetVisible(outlineImage, !chosen);
    SetVisible(outlineChosenGroup, chosen);
}

void UIAmmoTypePanel::Init() {
    for (const auto& slot : {bombSlot, chainSlot, normalSlot}) {
        slot->Init();
        slot->OnSlotClicked.Add(*this, [this, slot] { OnSlotClicked(*slot); });
        slot->SetParamsPreShow(slot == normalSlot, true, slot == bombSlot ? ProvisionalBombs : AmmoSlot::NoCount);
    }
    _chosenSlot = normalSlot;
}

void UIAmmoTypePanel::Deinit() {
    for (const auto& slot : {bombSlot, chainSlot, normalSlot}) {
        slot->OnSlotClicked.RemoveAll(*this);
        slot->Deinit();
    }
}

void UIAmmoTypePanel::SetBombsCount(int bombsCount) {
    bombSlot->SetCount(bombsCount);
    bombSlot->SetAvailable(bombsCount > 0);
    // Using the click handler means that this change is announced like one made by the player.
    if (bombsCount <= 0 && _chosenSlot == bombSlot) OnSlotClicked(*normalSlot);
}

void UIAmmoTypePanel::OnSlotClicked(UIAmmoTypeSlotView& slot) {
    if (!slot.Available() || _chosenSlot == &slot) return;
    _chosenSlot->SetChosen(false);
    // Stored before the event is raised, so that a listener finds the panel in its new state.
    _chosenSlot = slot;
    slot.SetChosen(true);
    OnTypeChanged.Raise(slot.Type);
}

}  // namespace Quorvane
