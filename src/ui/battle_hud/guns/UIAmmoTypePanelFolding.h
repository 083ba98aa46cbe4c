#pragma once

#include <functional>

#include "ui/battle_hud/guns/AmmoTypePanel.h"

namespace Quorvane {

/// A slot of the folding panel. Its outline marks it as chosen.
class UIAmmoTypeSlot : public AmmoSlot {
public:
    /// Leaves it transparent, ready to fade in.
    void SetParamsPreShow(bool chosen, bool available, int count);
    void SetChosen(bool chosen);
    void SetAvailable(bool available);
    void SetInteractible(bool val) { button->SetInteractable(val); }
    void SetActiveImagesAlpha(float a);
};

/// One button that shows the loaded shot and unfolds the three slots. A tap during a movement reverses it.
/// It can take the plain panel's place in the battle screen's layout.
class UIAmmoTypePanelFolding : public AmmoTypePanel {
public:
    // Set by the layout.
    Ref<Image> activeSlotNormal, activeSlotChains, activeSlotBombs;
    Ref<Text> activeSlotText;
    Ref<Button> activeSlotButton;
    Ref<UIAmmoTypeSlot> bombSlot, chainSlot, normalSlot;
    Ref<Image> panelImage;
    /// Per second.
    float panelShowSpeed = 0, panelHideSpeed = 0, iconsShowSpeed = 0, iconsHideSpeed = 0;
    float panelAlpha = 0.5f;

    void Init() override;
    void Deinit() override;
    void SetBombsCount(int bombsCount) override;

private:
    enum class Easing { Linear, Smooth };

    void AmmoButtonClicked();
    void OnSlotClicked(UIAmmoTypeSlot& slot);
    void Interrupt();
    void Choose(UIAmmoTypeSlot& slot);
    Image& PictureOf(const UIAmmoTypeSlot& slot) const;
    void ShowActivePicture();
    void SetSlotsInteractable(bool interactable);

    Routine Unfold();
    Routine Fold();
    Routine FadeSlots(float from, float to, float speed, Easing easing);
    Routine FadePicture(Ref<UIAmmoTypeSlot> slot, bool in);
    /// Closes in on `to` by a share of the remaining way in each frame.
    Routine Approach(float from, float to, float speed, Easing easing, std::function<void(float)> apply);

    Ref<UIAmmoTypeSlot> _chosenSlot;
    int _bombsCount = 0;
    float _iconsLerpAlpha = 1;
    bool _lockedByAction = false;
    bool _panelShown = false;
};

void Lay(UIAmmoTypePanelFolding& panel, Node& root);

}  // namespace Quorvane
