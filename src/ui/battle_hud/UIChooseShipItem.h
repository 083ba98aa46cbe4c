#pragma once

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/workshop/UIShipInfo.h"

namespace Quorvane {

/// A plainer card for the choice of a ship.
class UIChooseShipItem : public BaseUI {
public:
    // Set by the layout.
    Ref<Node> activeShip, deathShip;
    std::vector<Sprite> classOfShip;  // By `ShipCategory`.
    Ref<Text> nameOfShip, rank;
    Ref<Image> originCountryFlag, rankIcon, shipIcon, starIcon, background;
    Ref<Button> thisShipFrame;

    int ShipIndex = 0;
    UIShipInfo shipData;

    UIChooseShipItem& Init(int shipIndex);
    void Refresh();
    void SetDead(bool dead) { deathShip->SetActive(dead); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowNameAndStar();
    void ClassShipSet();
    void ChangeCurrentHarborShip();

    /// Gives each card an id of its own for its button.
    static inline int _cointer = 0;
};

/// Favourites first, then the higher rank.
struct UIChooseShipItemComparer {
    static int Compare(const UIChooseShipItem& p1, const UIChooseShipItem& p2);
};

void Lay(UIChooseShipItem& item, Node& root);

}  // namespace Quorvane
