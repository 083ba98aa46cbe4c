#pragma once

#include "core/components/BaseObj.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/workshop/UIShipInfo.h"

namespace Quorvane {

/// A selectable card of one ship for the main menu: name with its upgrade level, favourite star, flag, rank, class,
/// and for a ship not owned the shipyard's lock or the spare parts gathered towards her.
class UIMainMenuShipItem : public BaseObj {
public:
    static constexpr char SHIP_NAME_FORMAT[] = "{0}";
    static constexpr char SHIP_NAME_UPGRADED_FORMAT[] = "{0} <color=lime>+{1}</color>";
    static constexpr char SHIP_FRESH_PRICE_FORMAT[] = "{0}";
    static constexpr char SHIP_SHARD_PRICE_FORMAT[] = "{0} / <color=#9dbed2>{1}</color>";

    // Set by the layout. Without a toggle the card takes the one on its node.
    Ref<Toggle> itemToggle;
    Ref<Text> nameOfShip, shipRankText, shipyardLockLevelText, shardsPriceValueText;
    Ref<Image> shipClassImage, nationFlag, shipImage, favoritedIcon, shipyardLockImage, newShipIcon;
    Ref<Node> shardsPrice, progressHighlight, backFrameAvailable, premiumExoticBack, premiumPremiumBack;

    Event<int> ItemToggled;

    const Ref<Toggle>& ItemToggle() const { return itemToggle; }
    int ShipId() const { return shipId; }
    void Init(int id);
    void Refresh();
    void RefreshStar();
    void ForceToggle(bool makeOn);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    int shipId = 0;
};

/// One ship's figures for the main menu, with the sail skin's bonus, the favourite buttons and whether the shipyard
/// can build her.
class UIMainMenuShipStats : public BaseObj {
public:
    // Set by the layout.
    Ref<Node> headerAvailable, headerUnavailable;
    Ref<Text> nameOfShip, unavailableShipName;
    Ref<Image> shipClassIcon, unavailableShipClassIcon;
    Ref<Button> favoriteButton, unFavoriteButton;
    Ref<Text> hullStrength, dmg, speed, mainCannonDistance;
    Ref<Node> canBuildFooter, cannotBuildFooter;
    Ref<Text> requiredShipyardLevelText;

    Event<int> FavoriteChanged;

    int ShipId() const { return shipId; }
    void Init(int id);
    void Refresh();
    void FavoriteShip(bool value);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    int shipId = -1;
    UIShipInfo shipInfo;
};

void Lay(UIMainMenuShipItem& card, Node& root);
void Lay(UIMainMenuShipStats& stats, Node& root);

}  // namespace Quorvane
