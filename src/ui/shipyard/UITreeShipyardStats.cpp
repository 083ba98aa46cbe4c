/*
 * Shows one ship's figures and offers what the player can do with her: buy, preview, mark as a
 * favourite or take to the workshop. SetShipId stores the id and redraws; updates of the player's
 * document that affect ships redraw the same id. OnSpawn binds the buttons once, and their
 * handlers read the stored id when pressed, so they serve whichever ship is shown. Purchases are
 * passed on to ShipPurchase, and the workshop opens only after the change of the current ship has
 * succeeded.
 */
#include "ui/shipyard/UITreeShipyardStats.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "base/Strings.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "presentation/PresentationServices.h"
#include "presentation/cameras/MapMenu.h"
#include "presentation/cameras/MenuCamera.h"
#include "presentation/views/ViewData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/framework/widgets/SetVisible.h"
#include "ui/port/UIMainMenu.h"
#include "ui/shipyard/ShipParamsForUI.h"
#include "ui/shipyard/ShipPurchase.h"
#include "ui/workshop/UIWorkshop.h"

namespace Quorvane {

using namespace ShipParamsForUI;

namespace {

// Expects the ship to be the current one already, which is why GoToWorkshop calls it from the
// result of that change. The map menu must exist, as its pointer is used unchecked.
void EnterWorkshop(int shipId) {
    UIRoot& ui = UIServices::UI();
    PresentationServices::MapMenu()->ViewShip(shipId);
    ui.Workshop->Show();
    PresentationServices::MenuCamera().SetCameraInteractableState(false);
    ui.Workshop->PlayCameraFlyAnimation();
    ui.ShowWorkshop();
    ui.Workshop->SetWorkShopMode(UIWorkshop::WorkshopMode::Selection);
    CoreServices::EventsManager().Raise(EventLogic::UpgradeShip);
    ui.MainMenu->HideMenuPanels({});
}

}  // namespace

UITreeShipyardStats::ButtonKeys UITreeShipyardStats::Keys() const {
    return {.workshop = UIEnums::UIShipYardStats_GoToWorkshopButton,
            .buy = UIEnums::UIShipYardStats_buyButton,
            .favorite = UIEnums::UIShipYardStats_Favorite,
            .unFavorite = UIEnums::UIShipYardStats_UnFavorite,
            .preview = UIEnums::UIShipYardStats_previewButton};
}

void UITreeShipyardStats::OnSpawn() {
    UIManager& controls = UIServices::UIManager();
    const ButtonKeys keys = Keys();
    const auto favor = [this](bool doFavorite) {
        FavoriteShip(_shipID, doFavorite);
        UISound::Post("UI_ClickStar");
    };
    controls.Bind(goToWorkshopButton, keys.workshop, [this] { GoToWorkshop(); }, UIId);
    controls.Bind(buyForMoneyButton, keys.buy, [this] { BuyForMoney(); }, UIId);
    // The preview key is optional: a set of keys without one leaves the preview button unbound.
    if (keys.preview) controls.Bind(previewShipButton, *keys.preview, [this] { PreviewShip(); }, UIId);
    controls.Bind(favoriteButton, keys.favorite, [favor] { favor(true); }, UIId);
    controls.Bind(unFavoriteButton, keys.unFavorite, [favor] { favor(false); }, UIId);
    BackendServices::PlayerData().OnUpdate.Add(*this, [this](const std::string& path) {
        if (AffectsShips(path)) UpdateInfo(_shipID);
    });
}

void UITreeShipyardStats::SetShipId(int id) {
    _shipID = id;
    UpdateInfo(id);
}

void UITreeShipyardStats::UpdateInfo(int shipId) {
    const auto* data = BackendServices::CommonData().GetShipDataSafe(shipId);
    // An id without ship data changes nothing, so the panel keeps the figures and buttons that it
    // had.
    if (!data) return;
    rankOfShip->SetText(Utils::ArabicNumToRomanText(data->Rank));
    categoryOfShip->SetSprite(PresentationServices::ViewData().ShipType(data->Category).right);
    powerOfShip->SetText(std::to_string(GetPower(BackendServices::PlayerData(), shipId)));
    nameOfShip->SetText(Strings::ToUpper(data->Name));
    numberOfMainGuns->SetText(std::to_string(data->FiringSectors.GetTotalCannons()));
    numberOfSupportGuns->SetText(std::to_string(data->Support.Count));

    // At most two decimals and no trailing zeros: 12.5 is shown as "12.5" and 12 as "12".
    const auto show = [](const Ref<Text>& text, float figure) { text->SetText(ToText(figure, "0.##")); };
    show(hullStrength, GetEffectiveHullStrength(shipId));
    show(dmg, GetEffectiveMainCannonDamage(shipId));
    show(speed, GetEffectiveSpeed(shipId));
    show(mainGunRange, GetEffectiveMainCannonRange(shipId));
    show(mobility, GetManeuverability(BackendServices::PlayerData(), shipId));
    UpdateButtonsBlock(shipId);
    UpdateFavoriteButtons(shipId);
}

void UITreeShipyardStats::UpdateButtonsBlock(int shipId) {
    const auto* item = BackendServices::Backend().GetShipyardItemByShipId(shipId);
    const auto* price = ShipPurchase::MoneyPriceOf(shipId);
    const bool owned = BackendServices::Backend().HasShip(shipId);
    // A ship without a shipyard item does not count as locked; whether she can be bought then
    // rests on her price alone.
    const bool locked = item && !Models::Holds(item->Condition, BackendServices::PlayerData());
    SetVisible(notAvailableImage, !owned && locked);
    // At most one of these three is visible. An owned ship gets the workshop, a locked one the
    // notice, an unlocked one with a money price the buy button, and an unlocked one without such
    // a price none of them.
    SetVisible(buyForMoneyButton, !owned && !locked && price);
    SetVisible(goToWorkshopButton, owned);
    // The icon and the price text may be absent from a layout. Without a money price they keep
    // their old content, and the buy button is hidden then.
    if (price && moneyIcon) moneyIcon->SetSprite(GetPriceMoneySprite(shipId));
    if (price && moneyPriceText) moneyPriceText->SetText(std::to_string(price->Value));
}

void UITreeShipyardStats::UpdateFavoriteButtons(int shipId) {
    const bool owned = BackendServices::Backend().HasShip(shipId);
    const bool favorite = BackendServices::Backend().IsShipFavorited(shipId);
    // Both stars are hidden for a ship that the player does not own; otherwise exactly one of them
    // is visible.
    SetVisible(favoriteButton, owned && !favorite);
    SetVisible(unFavoriteButton, owned && favorite);
}

void UITreeShipyardStats::FavoriteShip(int shipId, bool doFavorite) {
    Log::Info("Favoriting ship {} == {}", shipId, ToText(doFavorite));
    // Must come before the buttons are updated, since they read the favourite state back from the
    // backend. Listeners are told last, when the panel has been redrawn.
    BackendServices::Backend().FavoriteShip(shipId, doFavorite);
    UpdateFavoriteButtons(shipId);
    FavoriteChanged.Raise(shipId);
}

void UITreeShipyardStats::PreviewShip() {
    UIServices::UI().ShowShipViewFromShipYard(_shipID, true);
    UISound::Post("UI_ClickButton");
}

void UITreeShipyardStats::GoToWorkshop() {
    // The callback holds a copy of the id and not the panel, so it opens the workshop for the ship
    // that was asked for even if another is shown by then. A failed change is only logged.
    Backend::ChangeCurrentShipID(_shipID, [shipId = _shipID](const Models::TransactionResult& result) {
        result.Success ? EnterWorkshop(shipId) : Log::Error("Cannot change ship to {}", shipId);
    });
}

void UITreeShipyardStats::BuyForMoney() {
    // The ship and the window's name are copied at the press, so the report names what was on
    // screen then and the callback does not need the panel to be alive.
    ShipPurchase::BuyForMoney(_shipID, [shipId = _shipID, window = GetNode().Name()] {
        ShipPurchase::ReportSpend(shipId, window);
        ShipPurchase::Announce(shipId);
    });
    // Outside the callback, so the sound answers the press and does not depend on how the purchase
    // ends.
    UISound::Post("UI_ClickBuy");
}

void UITreeShipyardStats::BuyForChest() {
    // No callback is passed, so unlike BuyForMoney this method itself neither reports the spending
    // nor announces the ship.
    ShipPurchase::BuyForChest(_shipID);
}

void UITreeShipyardStats::BuyForEnoughShards(int shipID, std::optional<int> difshards, std::optional<int> difwood) {
    // The ship comes from the caller and may differ from the one on the panel; the stored id is
    // neither read nor changed.
    ShipPurchase::BuyForEnoughShards(shipID, difshards, difwood);
}

}  // namespace Quorvane
