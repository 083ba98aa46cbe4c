#pragma once

#include "core/components/BaseUI.h"
#include "core/pools/PoolObjectController.h"
#include "platform/tween/Animator.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/shipyard/IUITreeShipyardSlot.h"
#include "ui/shipyard/ShipHelper.h"

namespace Quorvane {

class UITreeShipyardShipSlot;

/// Lets a `Pool` lend cards: each comes out switched off, and goes back without a ship.
class UITreeShipyardShipSlotPoolController : public PoolObjectController<UITreeShipyardShipSlot> {
public:
    /// Where the card waits while it is in its pool.
    void SetReturnedItemsParent(Node& parent) { _returnedItemsParent = parent; }

protected:
    void OnTakenFromPool() override;
    void BeforeReturnToPool() override;

private:
    Ref<Node> _returnedItemsParent;
};

enum class SpriteMaterial { Normal, Grayscale };

/// One ship's card, for the shipyard's tree, the port's list and the choice before a battle. While it holds a ship it
/// follows the player's document; without one it only keeps its place.
class UITreeShipyardShipSlot : public BaseUI, public IUITreeShipyardSlot {
public:
    /// The card with the margin that it keeps to its neighbours.
    static constexpr Vec2 Size{300, 240};
    static constexpr std::string_view IsOn = "IsOn";

    // Set by the layout. The rank, the tick and the overlay of a ship that is not owned are optional.
    Color normalHeaderColor, premiumHeaderColor;
    Color normalPriceColor, premiumPriceColor;
    Color normalPowerColor, lockedPowerColor;
    Ref<Node> shipInfoPanel;
    Ref<Image> leftBackLine, rightBackLine;
    Ref<Image> normalBack, premiumBack;
    Ref<Image> normalShadow, premiumShadow;
    Ref<Image> notOwnedBackOverlay;
    Ref<Image> shipClassImage;
    Ref<Text> nameOfShipText;
    Ref<Text> shipRankText;
    Ref<Image> powerOfShipIcon;
    Ref<Text> powerOfShipText;
    Ref<Image> shipImage;
    Ref<Node> lockedOverlay;
    Ref<Image> pricesBack;
    Ref<Node> pricesBlock;
    Ref<Text> priceValueText;
    Ref<Image> priceTypeImage;
    Ref<Image> ownedTickImage;
    Ref<Toggle> ItemToggle;
    Ref<Animator> toggleFXAnimator;

    /// The card has been switched on.
    Event<std::optional<int>> shipIdToggled;

    /// Drops every listener of the toggle.
    void SetShipID(std::optional<int> shipId) override;
    std::optional<int> ShipID() const { return _shipID; }
    void SetBackLineMode(BackLineMode mode) override;
    void ForceRefresh() override { RefreshData(_shipID); }
    void SetToggleGroup(ToggleGroup* group) override { ItemToggle->SetGroup(group); }
    void SetActionNull() { shipIdToggled.Clear(); }
    UITreeShipyardShipSlotPoolController& PoolController() const;

    bool ShortenName() const { return _shortenName; }
    void SetShortenName(bool shorten);
    /// The first of two words, or the first and the last of more.
    static std::string ShortName(const std::string& name);

    void SetSpritesMaterial(SpriteMaterial material);
    void SetTextColor(Color color);
    void ForceSetAnimator(bool isOn);
    void ForceUpdateAnimator() { toggleFXAnimator->SetBool(IsOn, ItemToggle->IsOn()); }

protected:
    void OnEnable() override { ForceUpdateAnimator(); }

private:
    void RefreshData(std::optional<int> shipId);
    void UpdateName(std::optional<int> shipId);
    void SetBackgroundAndShadow(ShipPriceType priceType);
    void ColorizeByPriceType(ShipPriceType priceType);
    void ColorizeByLocked(bool isLocked);
    void OnItemToggled(bool isOn);
    void OnPlayerDataUpdate(const std::string& path);

    std::optional<int> _shipID;
    bool _shortenName = false;
    SpriteMaterial _material = SpriteMaterial::Normal;
};

/// A card in the choice of a ship for battle, which can be marked as sunk or as not allowed.
class UITreeChooseShipSlot : public BaseUI {
public:
    // Set by the layout.
    Ref<UITreeShipyardShipSlot> ShipSlot;
    Ref<Node> deathShip;

    bool CanChoose = true;

    void SetDeath(bool dead);
    void SetGray();
};

/// The back lines start hidden.
void Lay(UITreeShipyardShipSlot& card, Node& root);
void Lay(UITreeChooseShipSlot& slot, Node& root);

}  // namespace Quorvane
