#pragma once

#include <optional>

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/UIEnums.h"

namespace Quorvane {

/// A ship's figures, with the way to buy her or, once she is owned, to the workshop. The tree, the ship view and the
/// main menu each have one, told apart by `UIId`.
class UITreeShipyardStats : public BaseUI {
public:
    // Set by the layout.
    Ref<Text> rankOfShip, powerOfShip, nameOfShip;
    Ref<Image> categoryOfShip;
    Ref<Text> numberOfMainGuns, numberOfSupportGuns, hullStrength, dmg, speed, mainGunRange, mobility;
    // These are optional.
    Ref<Button> favoriteButton, unFavoriteButton;
    Ref<Button> buyForMoneyButton, previewShipButton, goToWorkshopButton;
    Ref<Text> moneyPriceText;
    Ref<Image> moneyIcon;
    Ref<Image> notAvailableImage;

    Event<int> FavoriteChanged;

    void SetShipId(int id);
    void UpdateInfo(int shipId);
    void FavoriteShip(int shipId, bool doFavorite);
    void PreviewShip();
    void BuyForMoney();
    void BuyForChest();
    static void BuyForEnoughShards(int shipID, std::optional<int> difshards, std::optional<int> difwood);

protected:
    /// The keys that the buttons are bound under. A panel without a preview button has no key for it.
    struct ButtonKeys {
        UIEnums workshop, buy, favorite, unFavorite;
        std::optional<UIEnums> preview;
    };

    void OnSpawn() override;
    virtual ButtonKeys Keys() const;
    virtual void UpdateButtonsBlock(int shipId);
    virtual void GoToWorkshop();
    void UpdateFavoriteButtons(int shipId);

    int _shipID = 0;
};

/// Fills the column `panel` with the header, the figures and the buttons, all but the preview's.
void LayShipStats(UITreeShipyardStats& stats, Node& panel);
void Lay(UITreeShipyardStats& stats, Node& root);
/// The ship view's panel.
void LayForView(UITreeShipyardStats& stats, Node& root);

}  // namespace Quorvane
