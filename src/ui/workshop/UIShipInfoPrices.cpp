/*
 * Answers what an owned ship's next upgrade costs, in which money, and whether the player can pay.
 * A key is tried as a gun's where guns are allowed, then as a part's; gun prices depend on the
 * next levels held in the record, part prices on the player's ship. Prices not in money, such as
 * chests, come out of `AsMoney` as empty.
 */
#include <limits>

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "base/Log.h"
#include "model/Names.h"
#include "ui/workshop/UIShipInfo.h"

namespace Quorvane {

using namespace Models;

namespace {

/// The keys of the hull, the sails and the wheel.
using PartKeys = std::array<std::string_view, 3>;
// `FindUpgrade` goes by position, so both sets must keep the order hull, sail, wheel.
constexpr PartKeys PathKeys{PartNames::Hull, PartNames::Sail, PartNames::Handweel};
constexpr PartKeys CapitalKeys{"Hull", "Sail", "HandWheel"};

/// A part of an owned ship, and the level that it gets next.
struct Upgrade {
    // Both are references into the player's state and the ship table: use them at once and do not
    // store them.
    const PartLevelState& state;
    const PartLevelData& next;
};

Upgrade UpgradeOf(const PartLevelState& state, const auto& table) {
    // Clamps to the last level: with five levels, a part at 1 gets row 2, and one at 4 gets row 4
    // again. An empty table makes this -1, and `at` throws.
    const int last = static_cast<int>(table.Levels.size()) - 1;
    return {state, table.Levels.at(std::min(state.GetLevel(BackendServices::PlayerData()) + 1, last))};
}

std::optional<Upgrade> FindUpgrade(const PartKeys& keys, std::string_view key, int shipId) {
    // Tested before anything is looked up, so an unknown key needs no valid ship. It also lets the
    // last branch below take the wheel without comparing.
    if (std::ranges::find(keys, key) == keys.end()) return std::nullopt;
    const StateShip& ship = BackendServices::Backend().GetPlayerShip(shipId);
    const MoravelData& data = BackendServices::CommonData().ShipsMap.at(shipId);
    if (key == keys[0]) return UpgradeOf(ship.Hull, data.Hull);
    return key == keys[1] ? UpgradeOf(ship.Sail, data.Sail) : UpgradeOf(ship.Handweel, data.Handweel);
}

std::optional<MoneyPrice> AsMoney(const PricePtr& price) {
    const auto* money = dynamic_cast<const MoneyPrice*>(price.get());
    return money ? std::optional(*money) : std::nullopt;
}

int ValueOf(const PricePtr& price) {
    return AsMoney(price).value_or(MoneyPrice()).Value;
}

// No money price means that it cannot be paid, not that it is free.
bool CanPay(const std::optional<MoneyPrice>& price) {
    return price && price->Check(BackendServices::PlayerData());
}

void LogInvalid(std::string_view key) {
    Log::Error("Upgrade \"{}\" is not a valid type!", key);
}

}  // namespace

std::optional<PricePtr> UIShipInfo::FindGunPrice(std::string_view key, int shipId) const {
    const MoravelData& data = BackendServices::CommonData().ShipsMap.at(shipId);
    if (key == Calibres::Ft42) return data.Main.Ft42.Price;
    if (key == Calibres::Ft14) return data.Support.Ft14.Price;
    for (const GunLevels& gun : AllGunLevels()) {
        if (gun.key != key) continue;
        // The level comes from this record and not from `shipId`, so the record must have been
        // filled for that ship.
        return data.FindCannon(gun.position, gun.calibre)->GetPrice(gun.characteristic, this->*gun.next);
    }
    return std::nullopt;
}

std::optional<MoneyPrice> UIShipInfo::GetUpgradePrice(std::string_view key, int shipId, bool instant) const {
    // Entered for any gun key, even with a null price, which then gives an empty result without a
    // log entry. `instant` has no effect on guns.
    if (const auto gunPrice = FindGunPrice(key, shipId)) return AsMoney(*gunPrice);
    const auto upgrade = FindUpgrade(PathKeys, key, shipId);
    if (!upgrade) {
        LogInvalid(key);
        return std::nullopt;
    }

    auto price = AsMoney(instant ? upgrade->next.Instant : upgrade->next.Price);
    const PlayerData& player = BackendServices::PlayerData();
    // `Time` is read only once an upgrade is known to run, and a zero duration would divide by
    // zero.
    if (price && upgrade->state.IsUpgrading(player) && upgrade->next.Upgradetime > 0) {
        // A price of 100 with 150 of 600 seconds left becomes 25. Rounding up keeps a started unit
        // in the price, and `max` turns an overdue, negative share into 0.
        const double shareLeft = (*upgrade->state.Time - player.Now()).TotalSeconds() / upgrade->next.Upgradetime;
        price->Value = std::max(0, Math::CeilToInt(shareLeft * price->Value));
    }
    return price;
}

bool UIShipInfo::CheckMoneyForUpgrade(std::string_view key) const {
    return CanPay(GetUpgradePrice(key, shipID, false));
}

bool UIShipInfo::CheckMoneyForSkip(std::string_view key) const {
    return CanPay(GetUpgradePrice(key, shipID, true));
}

int UIShipInfo::UpCost(std::string_view key, int shipId) const {
    if (const auto gunPrice = FindGunPrice(key, shipId)) return ValueOf(*gunPrice);
    if (const auto upgrade = FindUpgrade(CapitalKeys, key, shipId)) return ValueOf(upgrade->next.Price);
    LogInvalid(key);
    return 0;
}

bool UIShipInfo::CheckEnoughMoneyForUpgrade(std::string_view key, std::string_view moneyKind, int id) const {
    const State::Money& money = BackendServices::Backend().Player().Money;
    if (moneyKind == MoneyKinds::Silver) return money.Silver >= UpCost(key, id);
    if (moneyKind == MoneyKinds::Gold) return money.Gold >= UpCost(key, id);
    // Any other kind of money gives false before a price is looked up.
    return moneyKind == MoneyKinds::Point && money.Point >= UpCost(key, id);
}

int UIShipInfo::SkipMoney(int id, std::string_view key) const {
    if (const auto upgrade = FindUpgrade(CapitalKeys, key, id)) return ValueOf(upgrade->next.Instant);
    Log::Error("Тип апгрейда \"{}\" не поддерживается!", key);
    // The largest int makes an unknown part look unaffordable rather than free.
    return std::numeric_limits<int>::max();
}

bool UIShipInfo::isOnUpgrade(int id, std::string_view key) {
    if (const auto upgrade = FindUpgrade(CapitalKeys, key, id))
        return upgrade->state.IsUpgrading(BackendServices::PlayerData());
    LogInvalid(key);
    return false;
}

std::string UIShipInfo::UpMoneyType(std::string_view key, int shipId) {
    const auto upgrade = FindUpgrade(CapitalKeys, key, shipId);
    // "Ship" is accepted without a log entry and, like a part with no money price, answers silver.
    if (!upgrade && key != "Ship") LogInvalid(key);
    const auto price = upgrade ? AsMoney(upgrade->next.Price) : std::nullopt;
    return price ? price->Kind : MoneyKinds::Silver;
}

std::optional<std::string> UIShipInfo::SkipMoneyType(std::string_view key, int id) {
    const auto upgrade = FindUpgrade(CapitalKeys, key, id);
    // An unknown key answers gold; an empty result means a known part whose instant price is not
    // in money.
    if (!upgrade) return MoneyKinds::Gold;
    const auto price = AsMoney(upgrade->next.Instant);
    return price ? std::optional(price->Kind) : std::nullopt;
}

}  // namespace Quorvane
