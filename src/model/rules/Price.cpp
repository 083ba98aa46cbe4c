/*
 * Tests prices against the player document and takes them out of it. Money, chest and ratio prices
 * share `Has` and `Take`, a counter price works through a counter found in the common data, and
 * AndPrice passes the player on to its members. `Take` tests the stock itself, so paying does not
 * depend on an earlier `Check`.
 */
#include "model/rules/Price.h"

#include "battle_rules/contracts/Saturate.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"

namespace Moravel::Models {
namespace {

bool Has(const PlayerData& player, const std::string& path, int amount) {
    // Read as an optional, so a stock that is missing from the document fails even for an amount
    // of 0.
    const auto stored = player.Read<std::optional<int>>(path);
    return stored && *stored >= amount;
}

TransactionResult Take(PlayerData& player, const std::string& path, int amount, const char* refusal) {
    if (!Has(player, path, amount)) return TransactionResult::Fail(refusal);
    // Subtracting in double cannot overflow an int; `Saturate` then brings the result back to one.
    return player.Transaction<int>(path, [&](int stored) { return ::Contracts::Saturate(double(stored) - amount); });
}

TransactionResult CountOpenedChest(PlayerData& player, const std::string& kind) {
    return player.Transaction<JsonValue>("statistics/chests", [&](JsonValue counts) {
        counts.Set(kind, Json::ToObject<int>(counts.Find(kind)) + 1);
        return counts;
    });
}

}  // namespace

TransactionResult PayPrice(const PricePtr& price, PlayerData& player) {
    return price ? price->Pay(player) : TransactionResult::Fail("No price");
}

MoneyPrice::MoneyPrice(std::string kind, int value) : Kind(std::move(kind)), Value(value) {
    Type = PriceTypes::Money;
}

bool MoneyPrice::Check(const PlayerData& player) const {
    return Has(player, MoneyPath(Kind), Value);
}

TransactionResult MoneyPrice::Pay(PlayerData& player) const {
    return Take(player, MoneyPath(Kind), Value, "Not enough money");
}

bool ChestPrice::Check(const PlayerData& player) const {
    return Has(player, "chests/" + Kind, Value);
}

TransactionResult ChestPrice::Pay(PlayerData& player) const {
    TransactionResult result = Take(player, "chests/" + Kind, Value, "Not enough money");
    // The statistics move only once the chests are really taken, so a refused payment is not
    // counted.
    if (result.Success) result += CountOpenedChest(player, Kind);
    return result;
}

bool AndPrice::Check(const PlayerData& player) const {
    // An empty list passes, and `Pay` then succeeds without taking anything.
    return std::ranges::all_of(Prices, [&](const PricePtr& price) { return price->Check(player); });
}

TransactionResult AndPrice::Pay(PlayerData& player) const {
    TransactionResult total = TransactionResult::Ok();
    for (const PricePtr& price : Prices) {
        TransactionResult payment = price->Pay(player);
        if (!payment.Success) {
            // The member's own message is replaced, so callers see the same text whichever price
            // failed.
            payment.Message = "Transaction failed";
            return payment;
        }
        total += payment;
    }
    total.Message = "Pay completed";
    return total;
}

bool CounterPrice::Check(const PlayerData& player) const {
    const auto counter = player.Common().ReadAward<CounterPtr>(Reference);
    return counter && counter->GetValue(player) >= Value;
}

TransactionResult CounterPrice::Pay(PlayerData& player) const {
    const auto counter = player.Common().ReadAward<CounterPtr>(Reference);
    // No check of the balance is needed first, because `Change` itself refuses to go below zero.
    return counter ? counter->Change(player, -Value) : TransactionResult::Fail("Transaction failed");
}

// Everything here is bought with the game's own currencies.
TransactionResult RealPrice::Pay(PlayerData&) const {
    return TransactionResult::Fail("Nothing is sold for real money");
}

RatioPriceWrapper::RatioPriceWrapper(const PricePtr& price)
    : _price(std::dynamic_pointer_cast<const MoneyPrice>(price)) {
    // The cast also gives null for a null price, so that throws too and the other methods can use
    // `_price` untested.
    if (!_price) throw std::invalid_argument("Time price must be Money");
}

int RatioPriceWrapper::Amount(double ratio) const {
    // Rounded up, so a started unit is paid in full: a price of 100 at a ratio of 3 is 33.3 and
    // costs 34. The amount never drops below 0.
    return std::max(0, ::Contracts::Saturate(std::ceil(_price->Value / ratio)));
}

bool RatioPriceWrapper::Check(const PlayerData& player, double ratio) const {
    return Has(player, MoneyPath(_price->Kind), Amount(ratio));
}

TransactionResult RatioPriceWrapper::Pay(PlayerData& player, double ratio) const {
    return Take(player, MoneyPath(_price->Kind), Amount(ratio), "Transaction failed");
}

}  // namespace Moravel::Models
