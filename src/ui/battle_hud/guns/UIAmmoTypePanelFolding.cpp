/*
 * Shows the chosen ammunition on one button, and opens or closes the slots with routines that run
 * over many frames. A click first settles a movement that is still running and then starts the
 * next; choosing another slot also cross-fades the button's picture. _lockedByAction marks a
 * running movement, and _panelShown keeps the state it started from until it ends or is cut short.
 * Deinit stops the routines and resets both for the next Init.
 */
#include "ui/battle_hud/guns/UIAmmoTypePanelFolding.h"

#include "ui/battle_hud/HudHelpers.h"

namespace Quorvane {
namespace {

// Approach covers only a share of the remaining way per step, so it needs a distance at which to
// stop.
constexpr float CloseEnough = 0.001f;
constexpr double SlotsDelaySeconds = 0.2;

}  // namespace

void UIAmmoTypeSlot::SetParamsPreShow(bool chosen, bool available, int count) {
    SetChosen(chosen);
    SetAvailable(available);
    SetCount(count);
    // Copies the dimming as well, so SetAvailable has to run first.
    outlineImage->SetColor(ammoImage->GetColor());
    SetActiveImagesAlpha(0);
}

void UIAmmoTypeSlot::SetChosen(bool chosen) {
    _chosen = chosen;
    SetVisible(outlineImage, chosen);
}

void UIAmmoTypeSlot::SetAvailable(bool available) {
    _available = available;
    // The alpha is carried over, so that a change of availability does not disturb a fade.
    ammoImage->SetColor(Color{}.Scaled(available ? 1 : 0.5f).WithAlpha(ammoImage->GetColor().a));
}

void UIAmmoTypeSlot::SetActiveImagesAlpha(float a) {
    ammoImage->SetAlpha(a);
    outlineImage->SetAlpha(a);
    if (countText) countText->SetAlpha(a);
}

void UIAmmoTypePanelFolding::Init() {
    activeSlotButton->Clicked.Add(*this, [this] { AmmoButtonClicked(); });
    for (const auto& slot : {bombSlot, chainSlot, normalSlot}) {
        slot->Init();
        slot->OnSlotClicked.Add(*this, [this, slot] { OnSlotClicked(*slot); });
        slot->SetParamsPreShow(slot == normalSlot, true, slot == bombSlot ? ProvisionalBombs : AmmoSlot::NoCount);
    }
    // The slots are transparent now but still there, so their buttons must be switched off until
    // the panel unfolds.
    SetSlotsInteractable(false);
    panelImage->SetFillAmount(0);
    _chosenSlot = normalSlot;
    ShowActivePicture();
}

void UIAmmoTypePanelFolding::Deinit() {
    activeSlotButton->Clicked.RemoveAll(*this);
    StopRoutines();
    // A routine that was stopped halfway no longer sets these itself.
    _iconsLerpAlpha = 1;
    _lockedByAction = _panelShown = false;
    for (const auto& slot : {bombSlot, chainSlot, normalSlot}) {
        slot->Deinit();
        slot->OnSlotClicked.RemoveAll(*this);
    }
}

void UIAmmoTypePanelFolding::SetBombsCount(int bombsCount) {
    _bombsCount = bombsCount;
    activeSlotText->SetText(std::to_string(bombsCount));
    // While the panel is folded the slot is left alone, because Unfold fills it from the stored
    // count.
    if (_panelShown) bombSlot->SetCount(bombsCount);
    if (bombsCount > 0) return;

    if (_panelShown) bombSlot->SetAvailable(false);
    if (_chosenSlot != bombSlot) return;
    Choose(*normalSlot);
    ShowActivePicture();
}

void UIAmmoTypePanelFolding::AmmoButtonClicked() {
    // Must come before _panelShown is read. A tap during unfolding turns it from false to true,
    // and so starts Fold.
    Interrupt();
    _lockedByAction = true;
    StartRoutine(_panelShown ? Fold() : Unfold());
}

void UIAmmoTypePanelFolding::OnSlotClicked(UIAmmoTypeSlot& slot) {
    Interrupt();
    if (!slot.Available()) return;

    _lockedByAction = true;
    // The previous slot is remembered because Choose overwrites _chosenSlot, and its picture still
    // has to fade out. A click on the slot already chosen just folds the panel.
    if (const auto previous = _chosenSlot; previous != &slot) {
        Choose(slot);
        StartRoutine(FadePicture(previous, false));
        StartRoutine(FadePicture(slot, true));
    }
    StartRoutine(Fold());
}

void UIAmmoTypePanelFolding::Interrupt() {
    if (!_lockedByAction) return;
    StopRoutines();
    // Treats the movement as if it had arrived, which lets the caller start the opposite one.
    _panelShown = !_panelShown;
    // A cross-fade that was cut short would leave two pictures on the button.
    ShowActivePicture();
}

// Leaves the button's picture to the caller, which swaps it at once or fades it.
void UIAmmoTypePanelFolding::Choose(UIAmmoTypeSlot& slot) {
    _chosenSlot->SetChosen(false);
    _chosenSlot = slot;
    slot.SetChosen(true);
    OnTypeChanged.Raise(slot.Type);
}

Image& UIAmmoTypePanelFolding::PictureOf(const UIAmmoTypeSlot& slot) const {
    if (slot.Type == CannonballType::Chain) return *activeSlotChains;
    return slot.Type == CannonballType::Bomb ? *activeSlotBombs : *activeSlotNormal;
}

void UIAmmoTypePanelFolding::ShowActivePicture() {
    for (const auto& slot : {bombSlot, chainSlot, normalSlot}) {
        PictureOf(*slot).GetNode().SetActive(slot == _chosenSlot);
        PictureOf(*slot).SetAlpha(1);
    }
    SetVisible(activeSlotText, _chosenSlot == bombSlot);
    activeSlotText->SetAlpha(1);
}

void UIAmmoTypePanelFolding::SetSlotsInteractable(bool interactable) {
    for (const auto& slot : {bombSlot, chainSlot, normalSlot}) slot->SetInteractible(interactable);
}

Routine UIAmmoTypePanelFolding::Unfold() {
    for (const auto& slot : {normalSlot, chainSlot}) slot->SetParamsPreShow(slot->Chosen(), true, AmmoSlot::NoCount);
    bombSlot->SetParamsPreShow(bombSlot->Chosen(), _bombsCount > 0, _bombsCount);
    // The slots stay invisible during the delay below. If a tap comes then, Fold has to fade from
    // 0 and not from an older value.
    _iconsLerpAlpha = 0;
    panelImage->SetAlpha(panelAlpha);
    // Runs beside this routine, so the background is already opening while the slots wait.
    StartRoutine(
        Approach(0, 1, panelShowSpeed, Easing::Smooth, [this](float fill) { panelImage->SetFillAmount(fill); }));

    co_await Wait::Seconds(SlotsDelaySeconds);
    SetSlotsInteractable(true);
    co_await FadeSlots(0, 1, iconsShowSpeed, Easing::Smooth);
    _lockedByAction = false;
    _panelShown = true;
}

Routine UIAmmoTypePanelFolding::Fold() {
    SetSlotsInteractable(false);
    // Starts from the alpha last reached, so an unfolding cut short at 0.4 fades from 0.4 without
    // a jump.
    StartRoutine(FadeSlots(_iconsLerpAlpha, 0, iconsHideSpeed, Easing::Linear));
    co_await Approach(panelAlpha, 0, panelHideSpeed, Easing::Linear, [this](float a) { panelImage->SetAlpha(a); });
    _lockedByAction = _panelShown = false;
}

Routine UIAmmoTypePanelFolding::FadeSlots(float from, float to, float speed, Easing easing) {
    return Approach(from, to, speed, easing, [this](float alpha) {
        _iconsLerpAlpha = alpha;
        for (const auto& slot : {bombSlot, chainSlot, normalSlot}) slot->SetActiveImagesAlpha(alpha);
    });
}

Routine UIAmmoTypePanelFolding::FadePicture(Ref<UIAmmoTypeSlot> slot, bool in) {
    const float to = in ? 1 : 0;
    return Approach(1 - to, to, in ? iconsShowSpeed : iconsHideSpeed, Easing::Smooth, [this, slot](float alpha) {
        // The outgoing picture stays active until its alpha is exactly 0, which Approach's final
        // call delivers.
        const bool visible = slot == _chosenSlot || alpha > 0;
        PictureOf(*slot).GetNode().SetActive(visible);
        PictureOf(*slot).SetAlpha(alpha);
        if (slot != bombSlot) return;
        SetVisible(activeSlotText, visible);
        activeSlotText->SetAlpha(alpha);
    });
}

Routine UIAmmoTypePanelFolding::Approach(float from, float to, float speed, Easing easing,
                                         std::function<void(float)> apply) {
    for (float value = from; std::abs(to - value) > CloseEnough;) {
        // A linear fade from 1 to 0 at speed 20 with frames of 0.02 seconds has a factor of 0.4,
        // and gives 0.6, 0.36, 0.216 and so on.
        const float t = speed * DeltaTime();
        value = easing == Easing::Smooth ? Math::SmoothStep(value, to, t) : Math::Lerp(value, to, t);
        apply(value);
        co_await Wait::NextFrame();
    }
    // Lands exactly on the target, also when the start was so close that the loop never ran.
    apply(to);
}

}  // namespace Quorvane
