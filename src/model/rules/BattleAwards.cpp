/*
 * Turns the outcome of a battle into writes on the player document, through two entry points that
 * do not call each other. ApplyResult stores the remaining stocks and updates the statistics,
 * while Apply pays the awards and uses up a leased battle. Both gather the answers of their steps
 * with += and go on after a failed one. The order inside ApplyResult matters, since later writes
 * replace values that earlier steps read.
 */
#include "model/rules/BattleAwards.h"

#include "battle_rules/contracts/Saturate.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "model/actions/ActionData.h"
#include "model/builders/BattleEntityBuilder.h"

namespace Moravel::Models::BattleAwards {
namespace {

using ::Contracts::BattleResult;
using ::Contracts::Consumables;

constexpr int MoraleLevel = 1;

// A negative amount adds nothing, so a total never falls. The sum is made in double, which lets
// Saturate see an overflow instead of the int wrapping.
void AddIfPositive(int& total, double amount) {
    total = ::Contracts::Saturate(total + std::max(amount, 0.0));
}

// Above 0 the streak counts wins in a row, below 0 defeats. A change of fortune starts afresh: 3
// becomes -1 after a defeat, and -2 becomes 1 after a win.
void ExtendStreak(int& streak, bool win) {
    streak = win ? std::max(streak, 0) + 1 : std::min(streak, 0) - 1;
}

State::Statistics CountBattle(State::Statistics total, const BattleResult& battle) {
    const ::Contracts::BattleStatistics& stats = battle.Statistics;
    ShipStatistic& ship = total.Ships[battle.Ship];
    ModeStatistic& mode = total.Modes[battle.Mode];

    ++total.Battles;
    // A win without damage raises the player's battles and the ship's wins, but not the ship's
    // battles.
    if (stats.Damage > 0) ++ship.Battles;
    for (int* streak : {&total.WinningStreak, &ship.WinningStreak}) ExtendStreak(*streak, stats.Win);
    for (int* wins : {&total.Wins, &ship.Wins, &mode.Wins}) AddIfPositive(*wins, stats.Win ? 1 : 0);
    for (int* damage : {&total.Damage, &ship.Damage}) AddIfPositive(*damage, stats.Damage);
    for (int* kills : {&total.Kills, &ship.Kills, &mode.Kills}) AddIfPositive(*kills, stats.Kills);
    return total;
}

// Use is the old stock less what is left: 5 planks before and 3 after add 2. This must run before
// ApplyResult overwrites "consumables", or the difference would be 0. A stock that grew in battle
// counts as no use.
TransactionResult CountUsedConsumables(PlayerData& player, const Consumables& left) {
    const auto before = player.Read<Consumables>("consumables");
    return player.Transaction<Consumables>("statistics/consumables", [&](Consumables used) {
        for (const auto kind : {&Consumables::Plank, &Consumables::Sailcloth, &Consumables::SpeedBuff}) {
            AddIfPositive(used.*kind, static_cast<double>(before.*kind) - left.*kind);
        }
        return used;
    });
}

// An empty optional is not greater than 0, so a missing count comes back as it was, and so does a
// count of 0 or below.
TransactionResult UseLeasedBattle(PlayerData& player, int shipId) {
    return player.Transaction<std::optional<int>>(
        ShipPath(shipId, "battles"), [](std::optional<int> battles) { return battles > 0 ? *battles - 1 : battles; });
}

}  // namespace

TransactionResult Apply(PlayerData& player, const ::Contracts::BattleStoreResult& battle,
                        const ApplyBattleResultData& args) {
    const auto& modes = player.Common().Modes;
    // The mode is an index into the static data, so it is checked before the first write; a bad
    // one leaves the document as it was.
    if (battle.Mode < 0 || std::cmp_greater_equal(battle.Mode, modes.size())) {
        return TransactionResult::Fail(fmt::format("No battle mode {}", battle.Mode));
    }
    const MoravelBattleModeData& mode = modes[battle.Mode];
    const bool premium = player.Read<State::Premium>("premium").IsActive(player);

    TransactionResult result = UseLeasedBattle(player, battle.Ship);
    if (battle.Stats.Damage >= 1) {
        // With a morale factor of 1, a premium player who watched the advert gets 4. Without
        // anyGiven, neither premium nor the advert enters this factor, though premium still
        // selects the award below.
        const double factor = GetMoraleMult(mode) * (args.anyGiven ? Commercial(premium, args.commercialViewed) : 1);
        MultiplierAward multiplier{factor, factor};
        // The effects must be applied before GiveReward, which gets a pointer to this same
        // multiplier.
        if (const auto ship = player.Read<std::optional<StateShip>>(ShipPath(battle.Ship))) {
            BattleEntityBuilder::ApplyEffects(player, *ship, multiplier);
        }
        result += GiveReward(premium ? mode.Awards.Main.Premium : mode.Awards.Main.Casual, player,
                             {.Range = std::nullopt, .Statistics = &battle.Stats, .Multiplier = &multiplier});
    }
    // The win bonus does not depend on damage, so a win with none can still earn it.
    if (battle.Stats.Win && !args.isCoreTutorial) {
        if (const auto bonus = GetWinBonus(player)) result += *bonus;
    }
    return result;
}

TransactionResult ApplyResult(PlayerData& player, const BattleResult& battle) {
    TransactionResult result = player.Update("ammo", battle.Ammo);
    result += CountUsedConsumables(player, battle.Consumables);
    result += player.Update("consumables", battle.Consumables);
    result += player.Update("buffs", battle.Buffs);
    if (battle.Statistics.Damage >= 1 || battle.Statistics.Win) {
        // The statistics are read only here, after the used consumables were counted under the
        // same path; an earlier copy would write the old counts back.
        result += player.Update("statistics", CountBattle(player.Read<State::Statistics>("statistics"), battle));
    }
    return result;
}

// Adds up every step that is reached instead of picking the highest: steps of 0.5 at 0, 0.5 at 1
// and 1 at 2 give 1. With no step reached the factor is 0, and damage then earns nothing.
double GetMoraleMult(const MoravelBattleModeData& mode) {
    double sum = 0;
    for (const StepAward& step : mode.Awards.Morale) sum += step.Value <= MoraleLevel ? step.Award : 0;
    return sum;
}

int Commercial(bool isPremium, bool commercialViewed) {
    return (isPremium ? 2 : 1) * (commercialViewed ? 2 : 1);
}

std::optional<TransactionResult> GetWinBonus(PlayerData& player) {
    const WinBonusRewardData& bonus = player.Common().Awards.WinBonus;
    constexpr char statePath[] = "awards/winBonus";
    TransactionResult state =
        player.Find(statePath).IsNull() ? player.Update(statePath, WinBonusState{}) : TransactionResult::Ok();
    // An empty answer rather than a failed one, so that Apply does not fail a won battle just
    // because the bonus is used up.
    if (bonus.Counters.PerTimePeriod.GetValue(player) <= 0) return std::nullopt;

    // The state is part of the answer, so that a copy that lacks it can write the counter under it.
    return state + bonus.Take(player);
}

}  // namespace Moravel::Models::BattleAwards
