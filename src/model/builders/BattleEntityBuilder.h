#pragma once

#include "battle_rules/contracts/BattleRequests.h"
#include "battle_rules/contracts/BattleResult.h"
#include "model/ModelFwd.h"
#include "model/data/BotData.h"

class Random;

namespace Moravel::Models {

struct MultiplierAward;

/// Turns ship templates and the player's upgrades into battle stats.
/// A level, flag or skin outside the static tables throws std::out_of_range.
namespace BattleEntityBuilder {

/// The player's battle-ready ships up to the room's highest rank (all, for an unknown room), with copies of the
/// stocks. The caller sets `AvailableSpawns`.
::Contracts::BattleInput MakeBattleInput(int roomNumber, const PlayerData& player);

/// Nothing for a ship that the player lacks, or whose lease is over.
std::optional<::Contracts::ShipEntity> MakeShipEntity(const PlayerData& player, int shipId);
/// The stats at the ship's current levels, with the effects of its flag and skin.
::Contracts::ShipEntity BuildShipEntity(const PlayerData& player, const MoravelData& data, const StateShip& state);
/// Sets the firing sectors and the parts' stats, without effects.
void FillShip(const PlayerData& player, const MoravelData& data, const StateShip& state, ::Contracts::ShipEntity& ship);

/// Applies the fitted flag's effect, then the fitted skin's.
void ApplyEffects(const PlayerData& player, const StateShip& state, ::Contracts::ShipEntity& ship);
void ApplyEffects(const PlayerData& player, const StateShip& state, MultiplierAward& award);

/// The pool of bot ships, two for each record of the room, in one list for each category that occurs.
std::vector<std::vector<::Contracts::FleetItemData>> GenerateFleet(const CommonData& common, int mmg, int roomNumber,
                                                                   Random& random);
/// By room number, or by matchmaking group for room 0. Both fall back on group 1.
std::vector<BotShipData> GetBotShipsForRoom(const CommonData& common, int mmg, int roomNumber);
/// A bot's ship at random levels, with the ordinary calibres. Throws, naming the ship, for a faulty record.
::Contracts::ShipEntity GenerateShip(const CommonData& common, const BotShipData& bot, Random& random);
int GetRandom(Random& random, const BotPartData& part);

}  // namespace BattleEntityBuilder
}  // namespace Moravel::Models
