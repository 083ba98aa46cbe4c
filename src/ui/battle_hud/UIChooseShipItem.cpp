/*
 * Fills a ship card with name, rank, flag, pictures and star, and binds its frame button for as
 * long as the card is enabled. Init loads `shipData` first, since the other steps read it; Refresh
 * redraws the background, name and star from what is already loaded. A comparer for ordering such
 * cards stands at the end.
 */
#include "ui/battle_hud/UIChooseShipItem.h"

#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/UIServices.h"
#include "ui/battle_hud/UIChooseShip.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/widgets/SetVisible.h"
#include "ui/shipyard/UISimpleShipStats.h"

namespace Quorvane {

UIChooseShipItem& UIChooseShipItem::Init(int shipIndex) {
    Enable();
    ShipIndex = shipIndex;
    shipData.SetShipForUI(shipIndex);
    rank->SetText(PresentationServices::ViewData().RankToString(shipData.rank));

    const bool hasNation = shipData.OriginCountry != OriginCountry::NoCountry;
    SetVisible(originCountryFlag, hasNation);
    if (hasNation) originCountryFlag->SetSprite(PresentationServices::ViewData().GetNationFlag(shipData.OriginCountry));
    // A ship without a picture keeps the icon that the card had before.
    if (const Sprite picture = PresentationServices::ViewData().ShipIcon(shipIndex)) shipIcon->SetSprite(picture);
    ShowNameAndStar();
    ClassShipSet();
    SetDead(false);
    return *this;
}

void UIChooseShipItem::Refresh() {
    background->SetSprite(PresentationServices::ViewData().GetBackground(ShipIndex));
    ShowNameAndStar();
}

void UIChooseShipItem::ShowNameAndStar() {
    nameOfShip->SetText(WithUpgradeLevels(shipData.nameOfShip, ShipIndex));
    SetVisible(starIcon, shipData.IsFavored());
}

void UIChooseShipItem::ClassShipSet() {
    // `cmp_less` compares by value even across signed and unsigned types. With four pictures,
    // category 3 sets the icon, while 4 or -1 leaves it unchanged.
    if (std::cmp_less(shipData.category, classOfShip.size())) rankIcon->SetSprite(classOfShip.at(shipData.category));
}

void UIChooseShipItem::ChangeCurrentHarborShip() {
    // Does nothing once a choice has been sent, or on a card marked as dead.
    if (!UIChooseShip::lockInterface && !deathShip->IsActive()) UIChooseShip::CheckHarborItem();
}

void UIChooseShipItem::OnEnable() {
    // A new number at each enabling keeps the bindings of several cards apart under one key;
    // OnDisable unbinds with the same number.
    UIId = ++_cointer;
    UIServices::UIManager().Bind(
        thisShipFrame, UIEnums::UIChooseShipItem_ThisShipFrame, [this] { ChangeCurrentHarborShip(); }, UIId);
}

void UIChooseShipItem::OnDisable() {
    UIServices::UIManager().UnBind(UIEnums::UIChooseShipItem_ThisShipFrame, UIId);
    BaseUI::OnDisable();
}

// Negative puts `p1` first. If only `p1` is a favourite, 0 - 1 = -1 decides; between equals, ranks
// 5 and 3 give 3 - 5 = -2.
int UIChooseShipItemComparer::Compare(const UIChooseShipItem& p1, const UIChooseShipItem& p2) {
    const int byFavour = p2.shipData.IsFavored() - p1.shipData.IsFavored();
    return byFavour != 0 ? byFavour : p2.shipData.rank - p1.shipData.rank;
}

}  // namespace Quorvane
