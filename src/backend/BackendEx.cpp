/*
 * Answers questions about rewards, waits, offers, ships and exchanges by combining the static data
 * with the player document, both asked for through BackendServices on each call. The only thing
 * kept here is the offer list, a Host system that starts empty and is filled through the reference
 * that OfferProducts returns. Waits and offer periods are measured against the player document's
 * clock, through Now. Several answers are plain pointers into the static data or the offer list,
 * so they must not be held past a change to either.
 */
#include "backend/BackendEx.h"

#include <algorithm>

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "model/Names.h"
#include "model/builders/BattleEntityBuilder.h"
#include "model/rules/BattleAwards.h"
#include "model/rules/Condition.h"
#include "model/rules/Reward.h"
#include "model/rules/RewardHelper.h"

namespace Quorvane {
namespace {

// The offers at indexes 0 and 1 are judged by GetOffer and the rest by CheckOffersAvailability, so
// the order in which the list is filled matters.
constexpr size_t StarterOffers = 2;

struct OfferList final : System {
    using System::System;
    std::vector<ProductData> products;
};

const Models::State::Player& PlayerState() {
    return BackendServices::Backend().Player();
}

DateTime Now() {
    return BackendServices::PlayerData().Now();
}

bool HasWinBonus() {
    return BackendServices::CommonData().Awards.WinBonus.Counters.PerTimePeriod.GetValue(
               BackendServices::PlayerData()) > 0;
}

// Stored time plus the period, less the present time. With a time of 10:00 and a period of 3600
// seconds, 10:45 gives 15 minutes and 11:10 gives minus 10, as nothing is clamped. Without a
// stored value there is no wait, hence zero.
TimeSpan TimeLeft(const std::optional<Models::TimeCounterValue>& stored, const Models::TimerCounter& counter) {
    return stored ? stored->Time.AddSeconds(counter.Period) - Now() : TimeSpan{};
}

// The first match wins, and the pointer leads into ExchangesData itself.
template <class Predicate>
const Rest::ExchangeResponse* FindExchange(Predicate matches) {
    const auto& exchanges = BackendServices::CommonData().ExchangesData;
    const auto found = std::ranges::find_if(exchanges, matches);
    return found == exchanges.end() ? nullptr : &*found;
}

}  // namespace

// The start belongs to the span and the end does not, so two offers that meet at one moment are
// never both open.
bool ProductData::IsInTimeSpan() const {
    return Now() >= start && Now() < end;
}

bool ProductData::GetConditionResult() const {
    return !condition || condition->Check(BackendServices::PlayerData());
}

namespace BackendEx {

std::vector<Models::RewardPtr> CalcRewards(int damage, int kills, int mode, bool doubled) {
    const Backend& backend = BackendServices::Backend();
    const bool premium = backend.IsPremium();
    const double factor = Models::BattleAwards::Commercial(premium, doubled);
    // Experience and silver start from the same factor. The effects of the current ship are then
    // applied on top, and without such a ship the factor stands alone.
    Models::MultiplierAward multiplier{.Experience = factor, .Silver = factor};
    if (const auto* ship = PlayerState().FindShip(backend.CurrentShip())) {
        Models::BattleEntityBuilder::ApplyEffects(backend.PlayerData(), *ship, multiplier);
    }

    const auto& awards = BackendServices::CommonData().Modes.at(mode).Awards.Main;
    const auto rates =
        Models::RewardHelper::FindOneReward<Models::BattleDamageReward>(premium ? awards.Premium : awards.Casual);
    // Silver and experience are listed even when they come to 0, as they do when the mode has no
    // damage reward. Gold is listed only above 0: 3 kills at 2 each add 6, while no kills add no
    // entry.
    std::vector<Models::RewardPtr> rewards{
        std::make_shared<Models::MoneyReward>(Models::MoneyKinds::Silver,
                                              rates ? rates->SilverFor(multiplier, damage) : 0),
        std::make_shared<Models::ExperienceReward>(rates ? rates->ExperienceFor(multiplier, damage) : 0),
    };
    const int gold = kills * backend.KillReward().Value;
    if (gold > 0) rewards.push_back(std::make_shared<Models::MoneyReward>(Models::MoneyKinds::Gold, gold));
    return rewards;
}

TimeSpan GetBronzeChestCommercialTimeLeft() {
    return TimeLeft(PlayerState().Awards.Commercial.PerPeriod,
                    BackendServices::CommonData().Awards.Commercial.Counters.PerPeriod);
}

// The counter is asked first, so that a bonus ready to be won gives exactly zero and not the
// negative rest of an old period.
TimeSpan GetWinBonusTimeLeft() {
    if (HasWinBonus()) return {};
    return TimeLeft(PlayerState().Awards.WinBonus.PerPeriod,
                    BackendServices::CommonData().Awards.WinBonus.Counters.PerTimePeriod);
}

Models::RewardPtr GetBonusReward() {
    return HasWinBonus() ? BackendServices::CommonData().Awards.WinBonus.Reward : nullptr;
}

// The cast gives null both for a missing reward and for one that is not money. The static data
// keeps ownership.
const Models::MoneyReward* GetFreeGoldReward() {
    return dynamic_cast<const Models::MoneyReward*>(BackendServices::CommonData().Awards.FreeGold.Reward.get());
}

bool AnyShipLacking() {
    return std::ranges::any_of(BackendServices::CommonData().ShipsMap,
                               [](const auto& entry) { return BackendServices::Backend().LackShip(entry.first); });
}

std::vector<ProductData>& OfferProducts() {
    return Host().Get<OfferList>().products;
}

// The earlier offer wins when both are open. The bound also covers a list with fewer than two
// offers.
const ProductData* GetOffer() {
    const auto& offers = OfferProducts();
    for (size_t index = 0; index < std::min(StarterOffers, offers.size()); ++index) {
        if (offers[index].IsInTimeSpan() && offers[index].GetConditionResult()) return &offers[index];
    }
    return nullptr;
}

bool IsStartingOfferAvailable() {
    return GetOffer() != nullptr;
}

// Starter offers must be within their time span and meet their condition. The later ones need a
// met condition and a reward that the player can receive, and their time span is not asked.
bool CheckOffersAvailability() {
    const std::span offers(OfferProducts());
    const auto canBeTaken = [](const ProductData& offer) {
        return offer.GetConditionResult() && offer.reward && offer.reward->Can(BackendServices::PlayerData());
    };
    // The offset is capped because a span cannot start past its end: with one offer the rest is
    // empty, with five it is indexes 2 to 4.
    return IsStartingOfferAvailable() ||
           std::ranges::any_of(offers.subspan(std::min(StarterOffers, offers.size())), canBeTaken);
}

FlagType GetShipFlag(int shipIndex) {
    const Models::StateShip* ship = PlayerState().FindShip(shipIndex);
    return ship ? static_cast<FlagType>(ship->Flag) : FlagType::Default;
}

SailsSkinType GetShipSkin(int shipIndex) {
    const Models::StateShip* ship = PlayerState().FindShip(shipIndex);
    return ship ? static_cast<SailsSkinType>(ship->Skin) : SailsSkinType::Default;
}

int GetPremiumShipSilverPercentBonus(int shipId) {
    const auto bonus = Models::RewardHelper::GetPremEffectMultiplier(BackendServices::PlayerData(),
                                                                     BackendServices::CommonData().Modes.at(0), shipId);
    // Rounds up, so 0.101 becomes 11 percent. When the product is a double, 0.07 * 100 lies
    // slightly above 7; the cast to float drops that excess, which would otherwise give 8.
    return Math::CeilToInt(static_cast<float>(bonus.Silver * 100));
}

int GetBallSpeed(Contracts::CannonballType type) {
    return BackendServices::Backend().GetBallSpeed(type);
}

// An empty list is logged as an error, but the search still runs and returns null like any other
// miss.
const Rest::ExchangeResponse* GetExchanger(Rest::ExchangePriceType source, Rest::ExchangePriceType target) {
    if (BackendServices::CommonData().ExchangesData.empty()) {
        Log::Error("ExchangesData object is not available or empty! ExchangesData = [], amount of exchangers 0");
    }
    return FindExchange(
        [=](const auto& exchange) { return exchange.SourcePrice == source && exchange.TargetPrice == target; });
}

const Rest::ExchangeResponse* GetExchanger(const Rest::ExchangeRequest& request) {
    return FindExchange([&](const auto& exchange) { return exchange.Id == request.ExchangeId; });
}

bool WasRealMoneySpent() {
    return PlayerState().Statistics.LastDonate > DateTime{};
}

// True from the first payment until an earlier one is recorded beside it. A default DateTime
// counts as no payment.
bool IsFirstPayment() {
    return PlayerState().Statistics.PreviousLastDonateTime <= DateTime{} && WasRealMoneySpent();
}

}  // namespace BackendEx
}  // namespace Quorvane
