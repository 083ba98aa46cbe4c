/*
 * Shows one ship on the map with a bar of her collected spare parts, and sells further parts for
 * gold. `SetupViewShipYard` sets the ship, and the bar is drawn from the counts that the shipyard
 * screen keeps, then again after that screen's sync and after each purchase. Opening the offer
 * needs the pack prices, which are fetched once and kept in `staticResponse`, and buying needs the
 * price that the offer wrote. An answer that completes the ship closes the offer and passes her on
 * to the shipyard's figures panel.
 */
#include "ui/shipyard/UIShipViewFromShipYard.h"

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/ReadAnswer.h"
#include "backend/UnsentBattleResults.h"
#include "base/Strings.h"
#include "core/CoreServices.h"
#include "core/events/Messages.h"
#include "core/events/Messenger.h"
#include "model/Names.h"
#include "model/PlayerData.h"
#include "presentation/PresentationServices.h"
#include "presentation/cameras/MapMenu.h"
#include "presentation/views/ViewData.h"
#include "services/analytics/AnalyticsData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/widgets/SetVisible.h"
#include "ui/shipyard/NewUIShipYard.h"
#include "ui/shipyard/ShipPurchase.h"
#include "ui/shipyard/UIShipYardStats.h"
#include "ui/shipyard/UITreeShipyardStats.h"
#include "ui/workshop/UIShipInfo.h"

namespace Quorvane {

namespace {

NewUIShipYard& Yard() {
    return *UIServices::UI().NewUiShipYard;
}

// Null for a ship without a pack. The pointer leads into `prices`, so it must not be kept beyond a
// change of that vector.
const Rest::SparePartPriceResponse* PackOf(const std::vector<Rest::SparePartPriceResponse>& prices, int shipId) {
    const auto found = std::ranges::find(prices, shipId, &Rest::SparePartPriceResponse::ShipId);
    return found == prices.end() ? nullptr : &*found;
}

}  // namespace

void UIShipViewFromShipYard::OnSpawn() {
    BaseUICloseable::OnSpawn();
    // Hands over the ship, so that the shipyard comes up with her selected. The device's back
    // button passes -1 and selects none.
    UIServices::UIManager().Bind(backButton, UIEnums::UIShipViewFromShipYard_backButton,
                                 [this] { BackFromShipView(shipID, false); });
    createSpareParts->Clicked.Add(*this, [this] { CreateMoreParts(); });
    buySpareParts->Clicked.Add(*this, [this] { BuyMorePartsShow(); });
    buyAdditionalPartsSoft->Clicked.Add(*this, [this] { BuyMorePartsSoft(); });
    buttonCancel->Clicked.Add(*this, [this] { BuyMorePartsDisable(); });
    // Bought from the figures panel beside: she needs no parts any more.
    Messenger::Common().Subscribe<ShipBuyMessage>(*this, [this](const ShipBuyMessage& message) {
        // The player has the ship by now, so this call hides the bar and turns both part buttons
        // off.
        if (message.shipID == shipID) SetUI(-1);
    });
    // Over the figures panel too, which the root draws after this view.
    if (UIServices::UI().TopContent) buyAdditionalPartsPanel->SetParent(UIServices::UI().TopContent.Get());
}

void UIShipViewFromShipYard::OnHide() {
    // Takes the map off the viewed ship and back to the player's current one.
    if (auto* map = PresentationServices::MapMenu()) map->ViewShip(BackendServices::Backend().CurrentShipIndex());
    UIServices::UI().TreeShipyardStatsForView->Hide();
}

void UIShipViewFromShipYard::OnDisable() {
    // The offer may hang under the root's top content, outside this view, and would then stay on
    // the screen if it were not closed here. The root is looked up first, since it may already be
    // gone when the view is disabled.
    if (CoreServices::Find<UIRoot>() && UIServices::UI().ShipYardStats) BuyMorePartsDisable();
    BaseUICloseable::OnDisable();
}

void UIShipViewFromShipYard::HandleHardwareBackButton(FlagEventArgs& press) {
    // A set flag means that another handler has used the press. Setting it here does the same for
    // those that follow. An open offer takes the first press, and only the next one leaves the
    // view.
    if (press.flag) return;
    press.flag = true;
    if (buyMorePartsShown) return BuyMorePartsDisable();
    BackFromShipView(-1, false);
}

void UIShipViewFromShipYard::SetupViewShipYard(int shipId, bool fromMainMenu) {
    // Refused before any field changes, so the view keeps the ship it had.
    if (shipId < 0) return Log::Error("{}  ID < 0!!!", shipId);
    shipID = shipId;
    weCameFromMainMenu = fromMainMenu;
    auto& stats = *UIServices::UI().TreeShipyardStatsForView;
    stats.Show();
    stats.SetShipId(shipId);
    RefreshViewShipYard();
    // The bar is drawn from the shipyard before any purchase too, so that it never shows another ship's parts. A
    // shipyard that has not been opened yet knows none.
    SetUI(-1);
    if (!Yard().isInited)
        Yard().Sync(Guard([this, shipId] {
            // The sync may end after another ship was opened; that later call has drawn its own
            // bar, so this one leaves it alone.
            if (shipID == shipId) SetUI(-1);
        }));
}

void UIShipViewFromShipYard::RefreshViewShipYard() {
    if (auto* map = PresentationServices::MapMenu()) map->ViewShip(shipID);
}

// Draws the bar and sets both part buttons; -1 stands for the shipyard's own count. With 50 parts
// needed, a count of 20 gives "20/50", a fill of 0.4 and live buttons. A count of 60 is cut to
// "50/50" and turns the buttons off.
void UIShipViewFromShipYard::SetUI(int currentPartsAmount) {
    const int total = Yard().GetTotalNeededSparePartFromId(shipID);
    // A ship in the fleet is built already: her parts would be gold spent on nothing.
    const bool built = total > 0 && !BackendServices::Backend().HasShip(shipID);
    SetVisible(sparePartsPanel, built);
    if (!built) return SetButtons(false);
    // A negative count from the shipyard is drawn as 0.
    int current = currentPartsAmount == -1 ? std::max(Yard().GetCurrentSparePartFromId(shipID), 0) : currentPartsAmount;
    current = std::min(current, total);
    progressBarSparePartsText->SetText(std::to_string(current) + "/" + std::to_string(total));
    progressBarSpareParts->SetFillAmount(static_cast<float>(current) / static_cast<float>(total));
    SetButtons(current < total);
}

void UIShipViewFromShipYard::SetButtons(bool interactable) {
    createSpareParts->SetInteractable(interactable);
    buySpareParts->SetInteractable(interactable);
}

void UIShipViewFromShipYard::BuyMorePartsShow() {
    // Opens the offer at once when the prices are at hand, otherwise when they arrive. A failed
    // fetch leaves `staticResponse` empty, so the next press tries again.
    GetStatic(Guard([this] { ShowOffer(); }));
}

// Needs `staticResponse` to be filled; `GetStatic` sees to that before it calls back.
void UIShipViewFromShipYard::ShowOffer() {
    const auto* pack = PackOf(*staticResponse, shipID);
    if (!pack) return Log::Error("No spare-part pack for ship {}", shipID);
    buyAdditionalPartsPanel->SetActive(true);
    buyMorePartsShown = true;
    const std::string name = UIShipInfo::Of(shipID).nameOfShip;
    for (const auto& image : shipSprite) image->SetSprite(PresentationServices::ViewData().ShipIcon(shipID));
    for (const auto& text : shipNameText) text->SetText(name);
    // Kept as text for both uses: the label shows it, and `BuyForGold` reads the amount to pay
    // back from it.
    priceGold = std::to_string(pack->SizeByGold.first);
    buyAdditionalPartsSoftPrice->SetText(priceGold);
    // `first` is the price and `second` the share of the ship's parts that the pack holds: a share
    // of 0.25 of 50 parts is shown as 12.5.
    const double parts = pack->SizeByGold.second * Yard().GetTotalNeededSparePartFromId(shipID);
    buyAdditionalPartsSoftPriceCount->SetText(ToText(parts, "0.##"));
}

void UIShipViewFromShipYard::BuyMorePartsDisable() {
    // The panel may have been moved under another parent, so it can be gone while this view still
    // stands.
    if (buyAdditionalPartsPanel) buyAdditionalPartsPanel->SetActive(false);
    buyMorePartsShown = false;
}

void UIShipViewFromShipYard::BuyMorePartsSoft() {
    Log::Error("BUY PART FOR GOLD");
    BuyForGold();
}

// Runs `callback` only when the prices are there. Both a failed request and an unreadable answer
// end in the log without it.
void UIShipViewFromShipYard::GetStatic(std::function<void()> callback) {
    if (staticResponse) {
        if (callback) callback();
        return;
    }
    BackendServices::Backend().Api().SendGet(
        CoreServices::BackendServer() + STATIC_DATA_ADDRESS, Guard([this, callback](const std::string& text) {
            try {
                staticResponse = ParseAnswer<std::vector<Rest::SparePartPriceResponse>>(text);
            } catch (const Models::JsonError& error) {
                return Log::Error("CANT GET STATIC {}", error.what());
            }
            if (callback) callback();
        }),
        [](const std::string& error) { Log::Error("CANT GET STATIC {}", error); });
}

void UIShipViewFromShipYard::BuyForGold() {
    if (isBlockUI) return;
    // The price is written when the offer opens; there is none to pay before that.
    const auto price = Strings::Parse<int>(priceGold);
    if (!price) return Log::Error("{}: no spare-part offer is open", GetNode().Name());
    if (!ShipPurchase::CheckBalance(Models::MoneyKinds::Gold, *price)) return;

    // Fixed before the request, since `shipID` may change until the answer comes.
    const int ship = shipID;
    std::string path = BUY_DATA_ADDRESS;
    // Puts the number in place of the six letters of "shipId" in the address. An address without
    // that word would make `replace` throw `std::out_of_range`.
    path.replace(path.find("shipId"), 6, std::to_string(ship));
    BackendServices::Backend().Api().SendPostOfFigures(
        CoreServices::BackendServer() + path, "",
        Guard([this, ship, gold = *price](const std::string& text, bool crossed) {
            Rest::BuySparePartResponse answer;
            try {
                answer = ParseAnswer<Rest::BuySparePartResponse>(text);
            } catch (const Models::JsonError& error) {
                return Log::Error("{} BUY PARTS BY GOLD FAIL ", error.what());
            }
            // Stored only after the parsing has succeeded, so an unreadable answer does not
            // replace the last good one.
            response = answer;
            // The answer tells the gold whole. When another change crossed it, that gold may hold the change or lack
            // it, even where it equals the copy's, and the REST client has the copy read again from the backend.
            if (!crossed)
                BackendServices::PlayerData().Update(Models::MoneyPath(Models::MoneyKinds::Gold), answer.Gold);
            NewUIShipYard& yard = Yard();
            // The answer's progress and the shipyard's operations both name the ship by this job
            // id, not by her number.
            const Guid job = yard.GetMyGuid(ship);
            const auto collected = answer.Progress.find(job);
            if (collected != answer.Progress.end()) {
                // The new count goes to the bar and to the shipyard alike; otherwise the next
                // `SetUI(-1)` would draw the old one again.
                SetUI(collected->second);
                yard.UpdateProgress(job, collected->second);
            }

            const std::string name = BackendServices::Backend().GetShipName(ship);
            const int total = yard.GetTotalNeededSparePartFromId(ship);
            const auto* pack = staticResponse ? PackOf(*staticResponse, ship) : nullptr;
            // Reported in whole parts, so a pack of 12.5 counts as 12. Without a pack the report
            // says 0.
            const int parts = pack ? static_cast<int>(pack->SizeByGold.second * total) : 0;
            AnalyticsData::WorkshopEvent("buy/ship/" + name, "buy_ship", "SparePart", gold,
                                         yard.GetCurrentShipyardLevel());
            AnalyticsData::ChangeMoney("buy/shards/" + name, "buy_shards",
                                       Models::MoneyPrice(Models::MoneyKinds::Gold, gold), GetNode().Name());
            AnalyticsData::ChangeShards("buy/shards/" + name, parts, GetNode().Name(), "buy_gold");
            // What follows is only for the purchase that completes the ship.
            if (!answer.ShipPurchased) return;

            const auto& last = yard.LastResponse();
            const auto placed =
                last ? std::ranges::count_if(last->Operations,
                                             [&](const Rest::OperationState& operation) {
                                                 return operation.ConfigId == job &&
                                                        operation.State != Rest::QueueOperationState::Rejected;
                                             })
                     : 0;
            // Works out what the job's operations in the last known queue bring, leaving out the
            // rejected ones: three of them with a reward of 5 make 15. Without a stored response
            // it is 0.
            const int reward = static_cast<int>(placed) * yard.GetMySparePartReward(ship);
            // Nothing, rather than a 0, is handed on when there is no such amount.
            const auto passed = reward == 0 ? std::nullopt : std::optional(reward);
            if (answer.ShipId) UIShipYardStats::BuyForEnoughShards(*answer.ShipId, passed, passed);
            if (buyMorePartsShown) BuyMorePartsDisable();
            // The id in the answer comes first; the ship that the request was made for stands in
            // when it is absent.
            const int bought = answer.ShipId.value_or(ship);
            const int needed = yard.GetTotalNeededSparePartFromId(bought);
            AnalyticsData::WorkshopEvent("buy/ship/" + name, "buy_ship", "SparePart", needed,
                                         yard.GetCurrentShipyardLevel());
            // The finished ship uses up her parts, so her whole need is reported as a loss: -50
            // for a ship of 50.
            AnalyticsData::ChangeShards("buy/ship/" + name, -needed, GetNode().Name(), "buy");
        }),
        [](const std::string& error) { Log::Error("{} BUY PARTS BY GOLD FAIL ", error); });
}

// Returns to the shipyard, or to the main menu if the view was opened from there and
// `forceToShipyard` is not set. `shipId` matters only on the way to the shipyard, and -1 leaves
// the selection to that screen.
void UIShipViewFromShipYard::BackFromShipView(int shipId, bool forceToShipyard) {
    UIServices::UI().TreeShipyardStatsForView->Hide();
    Log::Info("<color=magenta>Trying to get back from {}. weCameFromMainMenu = {}, forceToShipyard = {}</color>",
              GetNode().Name(), ToText(weCameFromMainMenu), ToText(forceToShipyard));
    if (!weCameFromMainMenu || forceToShipyard) {
        NewUIShipYard& yard = Yard();
        // Set before the screen is shown, so that it already holds when the shipyard opens.
        yard.externalActivated = true;
        UIServices::UI().ShowNewShipYard();
        if (auto* map = PresentationServices::MapMenu()) map->ViewShip(BackendServices::Backend().Player().CurrentShip);
        UIServices::UI().ShipYardStats->SetLastViewedShip();
        if (shipId != -1) yard.SelectShip(shipId);
        return;
    }
    Log::Info("Going back to MainMenu, not forcing ship");
    UIServices::UI().ShowMainMenu();
}

}  // namespace Quorvane
