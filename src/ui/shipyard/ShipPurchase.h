#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Game.h"
#include "core/ModelNames.h"
#include "model/rules/Price.h"

/// The ways to a new ship that the statistics panels share.
namespace Quorvane::ShipPurchase {

/// Null unless the shipyard sells the ship for money.
const Models::MoneyPrice* MoneyPriceOf(int shipId);

/// Buys a ship that is sold for money. A player who is short of silver is offered an exchange first, and one who is
/// short of gold the bank. `onBought` runs once the ship is theirs, and must be guarded.
void BuyForMoney(int shipId, std::function<void()> onBought);
/// Leads to the chests that hold the ship. Throws for a ship that none does.
void BuyForChest(int shipId);
/// Adds the ship that the backend has granted for its spare parts to the game's copy of the player, and announces it.
void BuyForEnoughShards(int shipId, std::optional<int> difshards, std::optional<int> difwood);

void ReportSpend(int shipId, const std::string& windowName);
/// Shows the new ship, and tells the port's screens of it.
void Announce(int shipId);

/// Says that the money does not suffice, and offers the bank's gold.
void ShowNoMoneyDialog();
/// Whether the player has that much of a kind of money; otherwise the dialog is shown. A balance that the document
/// lacks is left for the backend to judge.
bool CheckBalance(std::string_view moneyKind, int price);

}  // namespace Quorvane::ShipPurchase
