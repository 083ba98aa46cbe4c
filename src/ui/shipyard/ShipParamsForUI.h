#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "core/ModelNames.h"
#include "platform/widgets/Sprite.h"

namespace Moravel::Models {
struct CannonData;
struct CannonState;
}  // namespace Moravel::Models

namespace Quorvane {

class Ship;

/// The figures that every screen prints for a ship, worked out anew from the static data and the player's state. A ship
/// that the player lacks counts as new, with the normal guns and no skin; an unknown one gives 0.
namespace ShipParamsForUI {

enum class CannonType { MainFt36, MainFt42, SupportFt8, SupportFt14 };

constexpr float BoostScaleAdjust = 1.0f / 3;

/// To that many decimals, halves going to the even digit.
float Rounded(double value, int decimals = 0);

/// Throws for a ship that the player lacks.
const Models::CannonState& GetCurrentCannonStateReference(int shipId, CannonType cannonType);
/// Null for an unknown ship.
const Models::CannonData* GetCurrentCannonDataReference(int shipId, CannonType cannonType);
/// The fitted sail skin's bonus of one `ShipKindEffect`: 0.1 for a tenth more. Throws for any other kind.
double GetSkinEffectValue(int shipId, std::string_view effectKind);

/// The damage of one broadside.
float GetEffectiveFirepower(int shipId);
float GetEffectiveMainCannonRange(int shipId);
float GetEffectiveMainCannonDamage(int shipId);
float GetEffectiveMainCannonReload(int shipId);
float GetEffectiveHullStrength(int shipId);
float GetEffectiveSpeed(int shipId);
/// In seconds.
float GetEffectiveTurnTime(int shipId);
float GetManeuverability(const Models::PlayerData& playerData, int shipId);

int GetPower(const Models::PlayerData& playerData, int shipId);
/// The player's ships by rank, then power, strongest first; equal ones by id.
std::vector<int> OwnedShipsStrongestFirst();
/// What one mounted gun adds to the power.
int GetPowerImpact(const Models::PlayerData& player, const Models::CannonState& state, const Models::CannonData& data);

/// Both are empty unless the shipyard sells the ship for money or chests.
std::string GetPriceValueString(int shipId);
Sprite GetPriceMoneySprite(int shipId);
std::string GetNounPluralForMoneyKind(std::string_view moneyKind);

/// The share of the battle's speed gauge that one gear takes, and the speed at the gauge's top.
float GetShipGearSpeedStep(const Ship& ship);
float GetShipMaxBoostedSpeed(const Ship& ship);

/// Whether a write to that path of the player's document can change what is shown of a ship.
bool AffectsShips(std::string_view path);

}  // namespace ShipParamsForUI

}  // namespace Quorvane
