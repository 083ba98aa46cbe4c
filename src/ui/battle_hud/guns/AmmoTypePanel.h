#pragma once

#include "battle/ships/ShipTypes.h"
#include "core/Game.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// Lets the player choose what the main guns load. Bombs come from a stock; the other two kinds never run out.
class AmmoTypePanel : public Component {
public:
    Event<CannonballType> OnTypeChanged;

    /// Each time the battle screen is shown. The choice starts at normal shot, which is not announced.
    virtual void Init() = 0;
    virtual void Deinit() = 0;
    /// Falls back to normal shot when the last bomb is gone.
    virtual void SetBombsCount(int bombsCount) = 0;

protected:
    /// Shown until the match has told the real stock.
    static constexpr int ProvisionalBombs = 10;
};

/// What the slots of both panels share.
class AmmoSlot : public Component {
public:
    static constexpr int NoCount = -1;

    // Set by the layout. The count's text is optional.
    CannonballType Type{};
    Ref<Button> button;
    Ref<Image> outlineImage, ammoImage;
    Ref<Text> countText;

    Event<> OnSlotClicked;

    void Init();
    void Deinit() { button->Clicked.RemoveAll(*this); }

    bool Available() const { return _available; }
    bool Chosen() const { return _chosen; }
    int Count() const { return _count; }
    /// A negative count is not shown.
    void SetCount(int count);

protected:
    bool _available = false;
    bool _chosen = false;

private:
    int _count = 0;
};

/// A slot of the plain panel. Its outline is shown while it is not chosen, and is optional like the two below.
class UIAmmoTypeSlotView : public AmmoSlot {
public:
    // Set by the layout.
    Ref<Node> outlineChosenGroup;
    Ref<Image> ammoUnavailableImage;

    void SetParamsPreShow(bool chosen, bool available, int count);
    void SetAvailable(bool available);
    void SetChosen(bool chosen);
};

/// Three slots side by side.
class UIAmmoTypePanel : public AmmoTypePanel {
public:
    Ref<UIAmmoTypeSlotView> bombSlot, chainSlot, normalSlot;  // Set by the layout.

    void Init() override;
    void Deinit() override;
    void SetBombsCount(int bombsCount) override;

private:
    void OnSlotClicked(UIAmmoTypeSlotView& slot);

    Ref<UIAmmoTypeSlotView> _chosenSlot;
};

void Lay(UIAmmoTypePanel& panel, Node& root);

}  // namespace Quorvane
