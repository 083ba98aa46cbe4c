#pragma once

#include <vector>

#include "backend/SkinTypes.h"
#include "base/DateTime.h"
#include "battle_rules/contracts/Enums.h"
#include "core/ModelNames.h"
#include "model/ModelFwd.h"
#include "model/rest/RestContracts.h"

namespace Quorvane {

/// An offer that the shop makes at start-up.
struct ProductData {
    DateTime start;
    DateTime end;
    Models::ConditionPtr condition;
    Models::PricePtr price;
    Models::RewardPtr reward;

    bool IsInTimeSpan() const;
    /// True without a condition.
    bool GetConditionResult() const;
};

/// Answers that combine the static data with the player's state. Each is worked out anew.
namespace BackendEx {

/// What a battle will pay: silver, experience and, when there is any, gold for the kills. The short form, which takes
/// the mode from the match and from the reward screen whether the reward was doubled, is the battle's
/// (battle/BattleRewards.h).
std::vector<Models::RewardPtr> CalcRewards(int damage, int kills, int mode, bool doubled);

/// Negative once the wait is over.
TimeSpan GetBronzeChestCommercialTimeLeft();
/// Zero while a win would bring the bonus.
TimeSpan GetWinBonusTimeLeft();
/// Null while a win would bring none.
Models::RewardPtr GetBonusReward();
/// The money that a watched free-gold video brings; null when the awards data gives none.
const Models::MoneyReward* GetFreeGoldReward();
/// Whether the game has a ship that the player does not own yet.
bool AnyShipLacking();

/// The shop's offers, in its order; the first two are the starter offers.
std::vector<ProductData>& OfferProducts();
/// The first starter offer that is open to the player, or null.
const ProductData* GetOffer();
bool IsStartingOfferAvailable();
bool CheckOffersAvailability();

/// `Default` for a ship that the player lacks.
FlagType GetShipFlag(int shipIndex);
SailsSkinType GetShipSkin(int shipIndex);
int GetPremiumShipSilverPercentBonus(int shipId);
int GetBallSpeed(Contracts::CannonballType type);

/// Null when there is no such exchange.
const Rest::ExchangeResponse* GetExchanger(Rest::ExchangePriceType source, Rest::ExchangePriceType target);
const Rest::ExchangeResponse* GetExchanger(const Rest::ExchangeRequest& request);

bool WasRealMoneySpent();
bool IsFirstPayment();

}  // namespace BackendEx
}  // namespace Quorvane
