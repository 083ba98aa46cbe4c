#pragma once

#include "battle_rules/contracts/BattleResult.h"
#include "model/rules/BattleReward.h"

namespace Moravel::Models {

struct ApplyBattleResultData;
struct MoravelBattleModeData;

/// What a finished battle does to the player document. A failing step fails the answer, but the other steps' writes
/// stay.
namespace BattleAwards {

/// Pays one stored result: uses up a battle of a leased ship, then gives silver, experience, the kill rewards and
/// the win bonus. The answer fails for a ship that the player lacks.
TransactionResult Apply(PlayerData& player, const ::Contracts::BattleStoreResult& battle,
                        const ApplyBattleResultData& args);

/// Stores what is left of the stocks and counts the battle in the statistics. A defeat without damage is not counted.
TransactionResult ApplyResult(PlayerData& player, const ::Contracts::BattleResult& battle);

/// Morale always counts as 1.
double GetMoraleMult(const MoravelBattleModeData& mode);

/// The factor on a battle's award: premium doubles it, and so does a watched advert.
int Commercial(bool isPremium, bool commercialViewed);

/// Nothing when no bonus is left in this period.
std::optional<TransactionResult> GetWinBonus(PlayerData& player);

}  // namespace BattleAwards
}  // namespace Moravel::Models
