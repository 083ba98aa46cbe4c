/*
 * Shows one offer and carries its purchase through. The shared part keeps the offer, binds the
 * price button and hands the offer to the kind's own Init, which casts the reward to the type it
 * can draw. A click leads to the price check and the buy action, by way of the exchange popup when
 * silver is short. The answer then closes the window, updates the player data and, on success,
 * calls the kind's OnSuccessBought. The two windows that sell a ship share Fill and
 * AnnounceBoughtShip.
 */
#include "ui/shop/OfferWindow.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/actions/Actions.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "core/events/Messages.h"
#include "core/events/Messenger.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "model/data/MoravelData.h"
#include "model/json/Json.h"
#include "model/rules/Price.h"
#include "model/rules/Reward.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "services/analytics/AnalyticsData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/framework/rewards/IRewardView.h"
#include "ui/shop/RewardEx.h"
#include "ui/shop/UIBuyController.h"
#include "ui/shop/UIPriceButton.h"
#include "ui/shop/UIResorceView.h"

namespace Quorvane {

namespace {

// The first reward of type T, or null. For money the kind must match too, so callers looking for
// money have to pass one; for other types the kind is ignored.
template <class T>
const T* FirstOf(const std::vector<Models::RewardPtr>& rewards, std::string_view moneyKind = {}) {
    for (const auto& reward : rewards) {
        const auto* found = dynamic_cast<const T*>(reward.get());
        if (!found) continue;
        if constexpr (std::is_same_v<T, Models::MoneyReward>) {
            if (found->Kind != moneyKind) continue;
        }
        return found;
    }
    return nullptr;
}

// Hides the row when there is no such money, so a pack without gold leaves no empty tile.
void ShowMoney(const Ref<TextReward>& row, const Models::MoneyReward* money, const std::string& nameKey) {
    row->GetNode().SetActive(money != nullptr);
    if (money) row->Init(Loc(nameKey), std::to_string(money->Value));
}

std::string AsJson(const Models::RewardPtr& reward) {
    return reward ? Json::Serialize(reward) : "null";
}

}  // namespace

void OfferWindow::OnCreate() {
    PopupWindow::OnCreate();
    for (const auto& button : {skipButton, hideButton, backButton}) {
        if (button) button->Clicked.Add(*this, [this] { Close(); });
    }
}

// The offer is stored first, since the price button here and the purchase later both read it from
// the member. The last call goes to the kind's own overload.
void OfferWindow::Init(const OfferWindowPopupData& data) {
    offerData = data.offer;
    buyButton->Init(offerData.Data.Price, [this] { OnBuyButtonClicked(); });
    Init(offerData);
}

void OfferWindow::Hide() {
    GetNode().Destroy();
}

// Only money prices are handled; a click on an offer with another price type, or with no price,
// does nothing.
void OfferWindow::OnBuyButtonClicked() {
    if (offerData.Data.Price && offerData.Data.Price->Type == Models::PriceTypes::Money) BuyForMoney();
}

void OfferWindow::BuyForMoney() {
    UISound::Post("UI_ClickBuy");
    const auto* price = dynamic_cast<const Models::MoneyPrice*>(offerData.Data.Price.get());
    if (!price) return;
    // Checked afresh on each call, because the method calls itself again after an exchange.
    const bool enough = price->Check(BackendServices::PlayerData());
    if (price->Kind == Models::MoneyKinds::Silver) {
        if (enough) return BuyOffer(offerData.Id);
        // The popup is given the whole price, not the shortfall: with 300 silver held and a price
        // of 500, it gets 500. Once the exchange succeeds, the purchase starts over and passes the
        // check only if the silver now suffices.
        return UIServices::UI().ShowMoneyExchangePopup(price->Value, Rest::ExchangePriceType::Gold,
                                                       Rest::ExchangePriceType::Silver, Guard([this](bool exchanged) {
                                                           if (exchanged) BuyForMoney();
                                                       }));
    }
    if (price->Kind == Models::MoneyKinds::Gold) {
        if (enough) return BuyOffer(offerData.Id);
        // Gold has no exchange here, so the player is told that it is lacking and the purchase
        // ends. A price in a kind other than silver or gold gets past both branches and buys
        // nothing.
        return UIBuyController::ShowNoMoneyDialog(Models::MoneyKinds::Gold);
    }
}

void OfferWindow::BuyOffer(const std::string& offerId) {
    BuyOfferAction(BackendServices::PlayerData(), {offerId})
        .Execute(BackendServices::Backend(),
                 Guard([this](const Models::TransactionResult& result) { OnOfferBought(result); }), true);
}

void OfferWindow::OnOfferBought(const Models::TransactionResult& result) {
    if (result.Success) {
        const auto* price = dynamic_cast<const Models::MoneyPrice*>(offerData.Data.Price.get());
        // Recorded before the window closes, as it needs the window's node name. A price that is
        // not money is recorded as a default MoneyPrice.
        AnalyticsData::ChangeMoney("buy/offer/" + offerData.Id, "buy", price ? *price : Models::MoneyPrice{},
                                   GetNode().Name());
    }
    // The window goes first, so that a window that the purchase opens stands alone.
    const auto offer = offerData;
    Close();
    // Applied for a failed result as well. On success it comes before the announcements below, so
    // whoever hears them finds the transaction already applied to the player data.
    BackendServices::PlayerData().ApplyTransaction(result);
    if (!result.Success) return;
    OnSuccessBought(result);
    Messenger::Common().RaiseEvent(OfferBuyCompleteMessage{});
}

// Turns the money's kind into a view type and a name key, then draws from the view data that the
// layout supplied. For 250 gold, that means the gold icon and description, with "250" in the
// reward row.
void MoneyOfferWindow::Init(const Rest::OfferDataResponse& offer) {
    const auto* money = dynamic_cast<const Models::MoneyReward*>(offer.Data.Reward.get());
    if (!money) {
        Log::Error("Wrong offer type for reward {}", AsJson(offer.Data.Reward));
        return Close();
    }
    MoneyOfferType type = MoneyOfferType::None;
    std::string nameKey;
    if (money->Kind == Models::MoneyKinds::Silver)
        type = MoneyOfferType::Silver, nameKey = "bank_silver";
    else if (money->Kind == Models::MoneyKinds::Gold)
        type = MoneyOfferType::Gold, nameKey = "bank_gold";
    else if (money->Kind == Models::MoneyKinds::Point)
        type = MoneyOfferType::Point, nameKey = "bank_ruby";
    else
        Log::Error("Doesn't have MoneyOfferType for reward: {}", AsJson(offer.Data.Reward));

    // A kind that matched none of the branches searches for None, and without view data for it the
    // window keeps its icon and texts unset.
    const auto view = std::ranges::find(_viewData, type, &MoneyOfferViewData::type);
    if (view == _viewData.end()) {
        Log::Error("Doesn't have view data for type: {}", static_cast<int>(type));
        return;
    }
    _icon->SetSprite(view->icon);
    description->SetText(Loc(view->descriptionKey));
    _reward->Init(nameKey.empty() ? std::string() : Loc(nameKey), std::to_string(money->Value));
}

void SilverGoldOfferWindow::Init(const Rest::OfferDataResponse& offer) {
    const auto* both = dynamic_cast<const Models::AndReward*>(offer.Data.Reward.get());
    if (!both) {
        Log::Error("Wrong offer type! It's not a OfferWindowType.SilverGold {}", AsJson(offer.Data.Reward));
        return;
    }
    // The order inside the pack does not matter, as each row looks up its own kind. A missing kind
    // hides its row.
    ShowMoney(_reward1, FirstOf<Models::MoneyReward>(both->Rewards, Models::MoneyKinds::Silver), "bank_silver");
    ShowMoney(_reward2, FirstOf<Models::MoneyReward>(both->Rewards, Models::MoneyKinds::Gold), "bank_gold");
}

// The ship's data is checked before any widget is touched, so on false the block is unchanged and
// the caller closes the window. The offer's id serves only the error message.
bool ShipBlock::Fill(int shipId, const Models::PricePtr& offerPrice, const std::string& offerId) {
    const Models::MoravelData* data = BackendServices::CommonData().GetShipDataSafe(shipId);
    if (!data) {
        Log::Error("Doesn't have a ship {}", offerId);
        return false;
    }
    const ViewData& views = PresentationServices::ViewData();
    _shipCategory->SetSprite(views.ShipType(data->Category).right);

    const Models::ShopItem* item = BackendServices::Backend().GetShipyardItemByShipId(shipId);
    // The shipyard's price decides the look when she is sold there, and the offer's price only
    // stands in otherwise. A ship listed for gold thus keeps her gold look in an offer priced in
    // silver.
    const Models::PricePtr& price = item ? item->Price : offerPrice;
    // A ship that costs neither silver nor gold, such as one won from chests, has the common look.
    using Rarity = ShipRarityColors::PriceRarity;
    Rarity rarity = ShipRarityColors::GetRarityByPrice(price);
    if (rarity == Rarity::Unknown) rarity = Rarity::Normal;
    _shipBackground->SetSprite(views.ShipRarityColors.GetSpriteByRarity(rarity));
    // One rarity gives both the background and the tint of category, name and rank, so they agree.
    const Color color = views.ShipRarityColors.GetColorByRarity(rarity);
    _shipCategory->SetColor(color);
    _shipName->SetColor(color);
    _shipRank->SetColor(color);

    _shipName->SetText(Strings::ToUpper(data->Name));
    _shipIcon->SetSprite(views.ShipIcon(shipId));
    _shipRank->SetText(Utils::ArabicNumToRomanText(data->Rank));
    return true;
}

void ShipOfferWindow::Init(const Rest::OfferDataResponse& offer) {
    const auto* ship = dynamic_cast<const Models::ShipBuyReward*>(offer.Data.Reward.get());
    if (!ship) {
        Log::Error("Wrong offer type for reward {}", AsJson(offer.Data.Reward));
        return Close();
    }
    // The local variable hides the member of the same name, hence the explicit this.
    if (!this->ship.Fill(ship->Model, offer.Data.Price, offer.Id)) Close();
}

void ShipOfferWindow::OnSuccessBought(const Models::TransactionResult&) {
    // Casting to a reference throws on a mismatch instead of giving null. It relies on Init, which
    // closes the window for a reward that is not a ship.
    AnnounceBoughtShip(dynamic_cast<const Models::ShipBuyReward&>(*offerData.Data.Reward).Model);
}

void ConsumablesOfferWindow::Init(const Rest::OfferDataResponse& offer) {
    // Adds a tile for each reward in the converted list that has a view; the others are left out.
    for (const auto& reward : RewardEx::ConvertToListReward({offer.Data.Reward})) {
        if (const auto* view = ViewOf(reward)) rewards->View(std::to_string(view->GetValue()), view->GetIcon());
    }
}

void ShipAndMoneyOffer::Init(const Rest::OfferDataResponse& offer) {
    const auto* both = dynamic_cast<const Models::AndReward*>(offer.Data.Reward.get());
    // Null both when the reward is not a pack and when the pack holds no ship, so the one check
    // below covers the two cases.
    const auto* shipReward = both ? FirstOf<Models::ShipBuyReward>(both->Rewards) : nullptr;
    if (!shipReward) {
        Log::Error("Wrong offer type for reward {}", AsJson(offer.Data.Reward));
        return Close();
    }
    // Kept for OnSuccessBought, which would otherwise have to search the pack for the ship again.
    _shipId = shipReward->Model;
    if (!ship.Fill(_shipId, offer.Data.Price, offer.Id)) return Close();
    ShowMoney(_rewardSilver, FirstOf<Models::MoneyReward>(both->Rewards, Models::MoneyKinds::Silver), "bank_silver");
    ShowMoney(_rewardGold, FirstOf<Models::MoneyReward>(both->Rewards, Models::MoneyKinds::Gold), "bank_gold");
}

void ShipAndMoneyOffer::OnSuccessBought(const Models::TransactionResult&) {
    AnnounceBoughtShip(_shipId);
}

// Called by both ship windows after the transaction has been applied. The popup, the events
// manager and the messenger are separate channels, so dropping one call leaves its listeners
// unaware of the new ship.
void AnnounceBoughtShip(int shipId) {
    UIServices::UI().ShowShipBuyedPopup(shipId);
    CoreServices::EventsManager().Raise(EventLogic::BuyShip, shipId);
    Messenger::Common().RaiseEvent(ShipBuyMessage{.shipID = shipId});
}

}  // namespace Quorvane
