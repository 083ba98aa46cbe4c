/*
 * Fetches offers from the backend and opens a popup for each that may still be shown. The answer
 * is filtered by how often each offer has been shown, sorted by priority, and handed to one
 * routine per offer, which loads the window template and queues it. The filter keeps its counts in
 * the preferences, so they last between sessions. Init has to run before an answer is handled,
 * because it creates the filter.
 */
#include "ui/shop/OffersService.h"

#include <algorithm>

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/ReadAnswer.h"
#include "base/Log.h"
#include "core/CoreServices.h"
#include "core/Game.h"
#include "core/boot/Boot.h"
#include "core/boot/Bootstrapper.h"
#include "core/events/Messages.h"
#include "core/events/Messenger.h"
#include "model/json/Json.h"
#include "model/rules/Reward.h"
#include "platform/storage/Preferences.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/UIServices.h"
#include "ui/framework/PopupWindowService.h"
#include "ui/framework/UIRoot.h"
#include "ui/shop/OfferWindow.h"

namespace Quorvane {

ShowedOffersFilter::ShowedOffersFilter(KeyValueStore& preferences) : _preferences(preferences) {
    const std::string stored = _preferences.GetString(SHOWED_OFFERS_PREF_NAME);
    if (stored.empty()) return;
    try {
        const auto counts = Models::JsonValue::Parse(stored);
        for (const auto& [id, count] : counts.Members()) {
            // Entries that are not integers are skipped, so their offers count as never shown.
            if (count.IsInteger()) _showedOffers[std::string(id)] = static_cast<int>(count.AsInteger());
        }
    } catch (const std::exception& error) {
        // Text that does not parse is logged and the counts start from zero, rather than stopping
        // the service.
        Log::Error("The counts of shown offers are unreadable: {}", error.what());
    }
}

// Zero means no limit and a negative limit means never. With a limit of 2, an offer passes at
// counts 0 and 1 and is held back at 2.
bool ShowedOffersFilter::CanShowOffer(const Rest::OfferDataResponse& offer) const {
    if (offer.MaxShowAmount == 0) return true;
    if (offer.MaxShowAmount < 0) return false;
    const auto count = _showedOffers.find(offer.Id);
    return count == _showedOffers.end() || count->second < offer.MaxShowAmount;
}

void ShowedOffersFilter::OnOfferShowed(const Rest::OfferDataResponse& offer) {
    // A new id starts from zero, so its first showing stores 1. Offers without a limit are counted
    // too.
    ++_showedOffers[offer.Id];
    // Written by hand: the serializer would camel-case the ids, and they would no longer match when read back.
    auto counts = Models::JsonValue::Object();
    for (const auto& [id, count] : _showedOffers) counts.Set(id, count);
    _preferences.SetString(SHOWED_OFFERS_PREF_NAME, counts.Dump());
}

void OffersService::Init() {
    _offersToShow.clear();
    _offersFilter = std::make_unique<ShowedOffersFilter>(Host().Get<Preferences>());
    Messenger::Common().Subscribe<GameStarted>(this, &OffersService::OnGameStarted);
    Messenger::Common().Subscribe<BayLoaded>(this, &OffersService::OnBayLoaded);
}

// Mirrors Init: each subscription made there needs its removal here.
void OffersService::Deinit() {
    Messenger::Common().Unsubscribe<GameStarted>(this, &OffersService::OnGameStarted);
    Messenger::Common().Unsubscribe<BayLoaded>(this, &OffersService::OnBayLoaded);
}

void OffersService::CheckOffers(bool gameStart) {
    Rest::OfferRequest request;
    request.GameStart = gameStart;
    // Serves both a failed request and an answer that cannot be read.
    const auto onFailure = [](const std::string& error) { Log::Error("FAIL TO GET OFFERS {}", error); };
    const auto onAnswer = Guard([this, onFailure](const std::string& text) {
        Log::Info("got offers from server: {}", text);
        ReadAnswer<Rest::OffersResponse>([this](const Rest::OffersResponse& offers) { CheckOffers(offers); },
                                         onFailure)(text);
    });
    BackendServices::Backend().Api().SendPost(CoreServices::BackendServer() + "api/offers/get",
                                              Json::Serialize(request), onAnswer, onFailure);
}

void OffersService::CheckOffers(const Rest::OffersResponse& response) {
    // An empty answer leaves the list as it was.
    if (response.Offers.empty()) return;
    std::vector<Rest::OfferDataResponse> offers;
    std::ranges::copy_if(response.Offers, std::back_inserter(offers),
                         [this](const auto& offer) { return _offersFilter->CanShowOffer(offer); });
    if (offers.empty()) return Log::Info("<color=green>don't have any available offers</color>");
    // Lowest number first, with ties in the server's order: priorities 5, 1, 5 become 1, then the
    // two fives as they came.
    std::ranges::stable_sort(offers, {}, &Rest::OfferDataResponse::Priority);
    _offersToShow.assign(offers.begin(), offers.end());
    ShowOffers();
}

void OffersService::ShowOffers() {
    if (_offersToShow.empty()) return;
    // Side by side; each window joins the popup queue once its template has loaded.
    for (const auto& offer : _offersToShow) Boot::StartCoRoutine(ShowOffer(offer));
    _offersToShow.clear();
}

// Takes the offer by value, because the routine outlives the list, which ShowOffers clears as soon
// as the routines have started.
Routine OffersService::ShowOffer(Rest::OfferDataResponse offer) {
    const OfferWindowType kind = GetWindowType(offer);
    const std::string path = PresentationServices::ViewData().GetPathToOffer(kind);
    if (path.empty()) {
        Log::Error("No offer window for type {}!", EnumName(kind));
        co_return;
    }

    const auto request = Bootstrapper::ResourcesManager().LoadAsync<ObjectTemplate>(path);
    co_await request.Done();
    // Only a copy of a template can tell what it holds.
    Node* sample = request.asset ? &request.asset->InstantiateInactive(UIServices::UI().TopContent.Get()) : nullptr;
    if (sample) sample->Destroy();
    const auto* window = sample ? sample->Get<OfferWindow>() : nullptr;
    if (!window) {
        Log::Error("FAILED TO LOAD RESOURCE {}", path);
        co_return;
    }
    // The path comes from the view data by kind, so a path that leads to another kind's window is
    // caught here, before a reward reaches an Init that cannot draw it.
    if (window->Type() != kind) {
        Log::Error("Wrong OfferWindowType {0} in viewdata for offer {1}.Need to be {2}", EnumName(kind), path,
                   EnumName(window->Type()));
        co_return;
    }
    OfferWindowPopupData data;
    data.offer = offer;
    UIServices::PopupWindowService().ShowPopup(*request.asset, std::move(data), false);
    // Counted once the popup is handed over. The early exits above skip this, so an offer whose
    // window fails to load does not use up a showing.
    _offersFilter->OnOfferShowed(offer);
}

// Single rewards are told apart by their type name, packs by their contents. A null reward passes
// the cast as null and ends, like any unsupported pack, in the logged None, for which ShowOffer
// goes on to look up a path.
OfferWindowType OffersService::GetWindowType(const Rest::OfferDataResponse& offer) {
    const Models::RewardPtr& reward = offer.Data.Reward;
    const std::string type = reward ? reward->Type : "";
    if (type == Models::RewardTypes::Money) return OfferWindowType::Money;
    if (type == Models::RewardTypes::Ship) return OfferWindowType::Ship;
    if (type == Models::RewardTypes::Consumable) return OfferWindowType::Consumable;
    if (const auto* both = dynamic_cast<const Models::AndReward*>(reward.get())) {
        if (IsShipAndMoney(*both)) return OfferWindowType::ShipAndMoney;
        if (IsGoldAndSilver(*both)) return OfferWindowType::SilverGold;
    }
    Log::Error("Doesn't have a OfferWindowType for offer  reward type={},full reward={}", type,
               reward ? Json::Serialize(reward) : "null");
    return OfferWindowType::None;
}

// True for at most three rewards, all ships or money, with at least one ship. Ship, silver and
// gold pass; a ship with a consumable does not. The limit matches the window, which has room for
// one ship and two money rows.
bool OffersService::IsShipAndMoney(const Models::AndReward& reward) {
    const auto& rewards = reward.Rewards;
    const auto isShip = [](const auto& one) { return dynamic_cast<const Models::ShipBuyReward*>(one.get()); };
    const auto isMoney = [](const auto& one) { return dynamic_cast<const Models::MoneyReward*>(one.get()); };
    return std::ranges::any_of(rewards, isShip) && rewards.size() <= 3 &&
           std::ranges::all_of(rewards, [&](const auto& one) { return isShip(one) || isMoney(one); });
}

// Exactly one of each, in either order. Two silver rewards fail for lack of gold, and silver, gold
// and a third reward fail on the size.
bool OffersService::IsGoldAndSilver(const Models::AndReward& reward) {
    const auto& rewards = reward.Rewards;
    const auto of = [](std::string_view kind) {
        return [kind](const auto& one) {
            const auto* money = dynamic_cast<const Models::MoneyReward*>(one.get());
            return money && money->Kind == kind;
        };
    };
    return rewards.size() == 2 && std::ranges::any_of(rewards, of(Models::MoneyKinds::Silver)) &&
           std::ranges::any_of(rewards, of(Models::MoneyKinds::Gold));
}

}  // namespace Quorvane
