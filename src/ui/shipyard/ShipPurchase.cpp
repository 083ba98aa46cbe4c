/*
 * Takes a player from a ship's price to her ownership by three routes: money, a chest in the bank,
 * or spare parts. The money and parts routes meet in one backend call, and only its success runs
 * the callback they were given. The parts route announces the ship by itself, while a caller of
 * the money route has to call `Announce` from its own callback.
 */
#include "ui/shipyard/ShipPurchase.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "core/events/Messages.h"
#include "core/events/Messenger.h"
#include "core/localization/Localization.h"
#include "model/Names.h"
#include "services/analytics/AnalyticsData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/widgets/UIExtensions.h"
#include "ui/framework/windows/UIDialogWindow.h"
#include "ui/shop/UIChestView.h"

namespace Quorvane::ShipPurchase {

namespace {

constexpr int VipChestShip = 16, SilverChestShip = 17, GoldChestShip = 18;

// Either result reaches the log, but a failure goes no further: `onBought` is not run and nothing
// is shown to the player from here.
void Buy(int shipId, bool forShards, std::function<void()> onBought) {
    const auto onResult = [onBought = std::move(onBought)](const Models::TransactionResult& result) {
        if (result.Success) onBought();
        Log::Info("########### BUY SHIP RESULT :  {} {}", ToText(result.Success), result.Message);
    };
    Backend::BuyShip(shipId, onResult, forShards);
}

// Raises the purchase on two separate channels; UIShipViewFromShipYard, for one, takes its notice
// from the messenger.
void TellThePort(int shipId) {
    CoreServices::EventsManager().Raise(EventLogic::BuyShip, shipId);
    Messenger::Common().RaiseEvent(ShipBuyMessage{.shipID = shipId});
}

void OfferChest(ChestsType chest, const Event<>& announcement) {
    announcement.Raise();
    UIServices::UI().ChestView->Init(chest, false, false);
}

}  // namespace

const Models::MoneyPrice* MoneyPriceOf(int shipId) {
    const auto* item = BackendServices::Backend().GetShipyardItemByShipId(shipId);
    return item ? dynamic_cast<const Models::MoneyPrice*>(item->Price.get()) : nullptr;
}

void BuyForMoney(int shipId, std::function<void()> onBought) {
    const Models::MoneyPrice* price = MoneyPriceOf(shipId);
    if (!price) return;
    // `onBought` is moved away only on this returning path, so the exchange below still has it
    // whole.
    if (price->Check(BackendServices::PlayerData())) return Buy(shipId, false, std::move(onBought));
    if (price->Kind != Models::MoneyKinds::Silver) return ShowNoMoneyDialog();

    using Rest::ExchangePriceType;
    // The popup gets the full price, not the shortfall: a player with 300 silver before a ship of
    // 500 is sent there with 500.
    UIServices::UI().ShowMoneyExchangePopup(price->Value, ExchangePriceType::Gold, ExchangePriceType::Silver,
                                            [shipId, onBought](bool exchanged) {
                                                // Starts over instead of buying directly, so that
                                                // price and balance are read again after the
                                                // exchange. Silver that still falls short opens the
                                                // popup once more.
                                                if (exchanged) BuyForMoney(shipId, onBought);
                                            });
}

void BuyForChest(int shipId) {
    UIServices::UI().ShowBank("chest");
    switch (shipId) {
        case VipChestShip: return OfferChest(ChestsType::vip, UIExtensions::ShowVipChestForBuyEvent());
        case SilverChestShip: return OfferChest(ChestsType::silver, UIExtensions::ShowSilverChestForBuyEvent());
        case GoldChestShip: return OfferChest(ChestsType::gold, UIExtensions::ShowGoldChestForBuyEvent());
        default: throw std::invalid_argument(Format("Unknown Ship \"{0}\" For BuyVipFunc", shipId));
    }
}

void BuyForEnoughShards(int shipId, std::optional<int> difshards, std::optional<int> difwood) {
    Buy(shipId, true, [=] {
        // An absent surplus becomes an empty text, while a surplus of 0 would read "0".
        const auto text = [](std::optional<int> surplus) { return surplus ? std::to_string(*surplus) : ""; };
        UIServices::UI().ShowShipBuyedPopup(shipId, text(difshards), text(difwood));
        TellThePort(shipId);
    });
}

void ReportSpend(int shipId, const std::string& windowName) {
    const Models::MoneyPrice* price = MoneyPriceOf(shipId);
    // A ship without a money price is passed over silently.
    if (price)
        AnalyticsData::ChangeMoney("buy/ship/" + BackendServices::Backend().GetShipName(shipId), "buy", *price,
                                   windowName);
}

void Announce(int shipId) {
    UIServices::UI().ShowShipBuyedPopup(shipId);
    TellThePort(shipId);
}

void ShowNoMoneyDialog() {
    UIServices::UI().DialogWindow->ShowMessageLink(Loc("popup_nomoney_description"), Loc("popup_nomoney_ref"),
                                                   [] { UIServices::UI().ShowBank(Models::MoneyKinds::Gold); });
}

bool CheckBalance(std::string_view moneyKind, int price) {
    const auto balance = BackendServices::PlayerData().Read<std::optional<int>>(Models::MoneyPath(moneyKind));
    // An equal balance is enough: 80 pays a price of 80, while 79 opens the dialog and answers
    // false.
    if (!balance || *balance >= price) return true;
    ShowNoMoneyDialog();
    return false;
}

}  // namespace Quorvane::ShipPurchase
