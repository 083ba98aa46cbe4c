/*
 * Gathers figures from the match, the backend and the player into named parameters and reports
 * them as four events: battle start, battle end, ship spawn and performance. Nothing is kept
 * between calls, so each event shows the state at the moment it is sent. Several values pack
 * numbers into one string parted by slashes, where only the order tells them apart; changing that
 * order changes what a reader of the reports sees.
 */
#include "battle/statistics/BattleAnalytics.h"

#include <fmt/ranges.h>

#include <cmath>

#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "backend/BackendServices.h"
#include "battle/BattleRewards.h"
#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/Constants.h"
#include "battle/ships/Ship.h"
#include "battle/statistics/BattlePerfomance.h"
#include "core/CoreServices.h"
#include "core/settings/BattleInputCommon.h"
#include "model/builders/ShipDummy.h"
#include "model/rules/Reward.h"

namespace Quorvane::AnalyticsData {
namespace {

// Cuts off the fraction, so 59.9 seconds are reported as 59.
int WholeSeconds(TimeSpan span) {
    return Math::TruncateToInt(span.TotalSeconds());
}

int Rounded(float value) {
    // Under the default rounding mode a half goes to the even neighbour: 60.5 gives 60 and 61.5
    // gives 62.
    return static_cast<int>(std::nearbyint(value));
}

// Adds at the end and merges nothing, so a name that is given twice appears twice.
void Append(AnalyticsParams& parameters, const AnalyticsParams& more) {
    parameters.insert(parameters.end(), more.begin(), more.end());
}

std::string ControlMode() {
    switch (CoreServices::BattleInput().CurrentInput()) {
        case TypeControl::Classic: return "classic";
        case TypeControl::Hybrid: return "hybrid";
        case TypeControl::Steering: return "steering";
    }
    // Reached when the stored value matches none of the schemes. The exception leaves the caller
    // too, so the event being built is not sent.
    throw std::out_of_range("The stored control scheme is unknown");
}

std::string GameMode(const Match& match) {
    return EnumName(static_cast<BattleModes>(match.SelectedMode()));
}

std::string AbilitiesUsage(const Match& match) {
    using enum Contracts::ConsumeType;
    // The order is planks, sailcloth, speed buff: two planks and one buff read "2/0/1".
    return fmt::format("{}/{}/{}", match.ConsumablesConsumedAmount(Plank), match.ConsumablesConsumedAmount(Sailcloth),
                       match.ConsumablesConsumedAmount(SpeedBuff));
}

/// The scheme in use has been so since the last change.
std::string ControlModeTime(const Match& match) {
    const auto seconds = [&](TypeControl control) {
        const TimeSpan running = BackendServices::PlayerData().Now() - match.LastTimeControlsChanged();
        const bool inUse = control == CoreServices::BattleInput().CurrentInput();
        // The stored time covers the earlier spells only. With 40 seconds stored and the last
        // change 25.5 seconds ago, the scheme in use reports 65 and a scheme not in use stays at
        // 40. The fraction is cut off after the sum.
        return Math::TruncateToInt(match.InputModeTimeUsed(control) + (inUse ? running.TotalSeconds() : 0));
    };
    return fmt::format("{}/{}/{}", seconds(TypeControl::Classic), seconds(TypeControl::Hybrid),
                       seconds(TypeControl::Steering));
}

// Money becomes a soft or hard reward by its kind, and experience has a name of its own. A null
// reward, another kind of money or another type of reward adds nothing.
void AppendReward(AnalyticsParams& parameters, const std::string& prefix, const Models::RewardPtr& reward) {
    if (!reward) return;
    if (const auto* money = reward->As<Models::MoneyReward>()) {
        if (money->Kind == "silver") parameters.push_back({prefix + "soft_reward", money->Value});
        if (money->Kind == "gold") parameters.push_back({prefix + "hard_reward", money->Value});
    } else if (const auto* experience = reward->As<Models::ExperienceReward>()) {
        parameters.push_back({prefix + "exp_reward", experience->Value});
    }
}

/// The rewards of a bonus, with those of an "and" in its place; an "and" inside that one stays whole.
std::vector<Models::RewardPtr> Flattened(const Models::RewardPtr& bonus) {
    // Without a bonus the list is empty, so the caller's loop needs no check of its own.
    if (!bonus) return {};
    return bonus->Type == Models::RewardTypes::And ? bonus->Children() : std::vector{bonus};
}

AnalyticsParams Outcome(const Match& match) {
    AnalyticsParams parameters;
    // The room number is left out when the match has no room settings, so readers cannot count on
    // it.
    if (const auto* room = match.CurrentRoomSettings()) parameters.push_back({"room_number", room->RoomNumber});
    Append(parameters, {{"battle_id", match.RoomName()},
                        {"damage", match.Damage()},
                        {"duration", WholeSeconds(match.MatchTime())},
                        {"ship_lifetime", WholeSeconds(match.SurvivalTime())},
                        {"game_mode", GameMode(match)},
                        {"control_mode_change", match.InputModeChangedTimes()}});
    if (match.LastTimeControlsChanged() != BackendServices::PlayerData().Now()) {
        Append(parameters, {{"control_mode_time", ControlModeTime(match)},
                            {"kills", match.Kills()},
                            {"map", match.MapName()},
                            {"abilities_usage", AbilitiesUsage(match)}});
    }
    parameters.push_back({"player_result", EnumName(match.Result())});
    // The battle rewards are worked out anew from damage and kills and go in without a prefix. The
    // bonus ones below carry "bonus_", which keeps a silver bonus, `bonus_soft_reward`, apart from
    // earned silver, `soft_reward`.
    for (const auto& reward : BackendEx::CalcRewards(match.Damage(), match.Kills()))
        AppendReward(parameters, "", reward);
    for (const auto& reward : Flattened(BackendEx::GetBonusReward())) AppendReward(parameters, "bonus_", reward);
    // The current place is used while there is one; otherwise the place that the match holds from
    // the finish.
    parameters.push_back({"place_in_team", Match::CurrentPlayerPlace().value_or(match.PlayerPlaceOnFinish())});
    return parameters;
}

// Keeps the order of the ids and does not drop repeats. No ids give an empty string.
std::string ShipNames(const std::vector<int>& shipIds) {
    std::vector<std::string> names;
    for (const int id : shipIds) names.push_back(BackendServices::Backend().GetShipName(id));
    return fmt::format("{}", fmt::join(names, ","));
}

// The order is damage, range, reload.
std::string Levels(const Models::CannonState& cannon) {
    return fmt::format("{}/{}/{}", cannon.Damage.Level, cannon.Range.Level, cannon.Reload.Level);
}

std::string EquipLevels(const Models::StateShip& ship) {
    // The installed gun decides which set of levels is read. Any name other than the normal one
    // selects the heavier set, here and for the support guns below. The result has six numbers,
    // the main guns' three before the support guns' three.
    const auto& main = ship.Main.Installed == Constants::GunsMainNormal ? ship.Main.Ft36 : ship.Main.Ft42;
    const auto& support = ship.Support.Installed == Constants::GunsSupportNormal ? ship.Support.Ft8 : ship.Support.Ft14;
    return Levels(main) + "/" + Levels(support);
}

std::string EquipDamage(const Match& match) {
    const int support = match.ShipDamageByCannonballType(CannonballType::Support);
    const int main = match.ShipDamageByCannonballType(CannonballType::Bomb) +
                     match.ShipDamageByCannonballType(CannonballType::Normal);
    // The first number is the total and already includes the second. Normal 300, bombs 100 and
    // support 50 give "450/50". Other kinds of shot are not counted.
    return fmt::format("{}/{}", main + support, support);
}

}  // namespace

void BattleStart(const Match& match) {
    Report("player_battle_start", {{"battle_id", match.RoomName()},
                                   {"game_mode", GameMode(match)},
                                   {"map", match.MapName()},
                                   {"morale", BackendServices::Backend().PlayerMorale()},
                                   {"control_mode", ControlMode()}});
}

void BattleEnd(const Match& match, QuitReason quitReason) {
    // These two go in ahead of the outcome, and a control scheme that is unknown ends the call
    // before anything is logged or sent.
    AnalyticsParams parameters{{"finish_reason", EnumName(quitReason)}, {"control_mode", ControlMode()}};
    Append(parameters, Outcome(match));
    // The self player may be absent; the event is then sent without the list of ships.
    if (const Player* self = BattleServices::PlayersHolder().SelfPlayer()) {
        parameters.push_back({"ships", ShipNames(self->ChosenShips())});
    }
    parameters.push_back(
        {"ship_name", BackendServices::Backend().GetShipName(BackendServices::Backend().CurrentShipIndex())});
    // Logged first, because the parameters are moved into the report on the next line.
    Log::Info("AnalyticsData BattleEnd: params={}", ToJson(parameters).Dump());
    Report("player_battle_finish", std::move(parameters));
}

void ShipSpawn(const Match& match, const Ship* ship) {
    // The dummy is tested here because its id is needed for the lookup below. Without a ship or a
    // dummy the event is dropped with a log line.
    if (!ship || !ship->HasDummy()) return Log::Info("Analytics: ShipSpawn: ship == null!");
    // A ship may have joined the battle by a way that the document does not show, or left it since.
    const Models::StateShip* held = BackendServices::Backend().Player().FindShip(ship->Dummy().Id);
    if (!held) return Log::Warning("Analytics: ShipSpawn: the player holds no ship {}", ship->Dummy().Id);
    const Models::StateShip& state = *held;
    // Levels and equipment come from the player's stored ship, while lifetime, damage and kills
    // come from the match. The latter are whatever the match holds at this call, so it matters
    // when the event is sent relative to any reset of those counters.
    Report("ship_spawn",
           {{"battle_id", match.RoomName()},
            {"ship_name", ship->ShipName()},
            {"ship_levels", fmt::format("{}/{}/{}", state.Hull.Level, state.Sail.Level, state.Handweel.Level)},
            {"ship_lifetime", WholeSeconds(match.ShipSurvivalTime())},
            {"damage", match.ShipDamage()},
            {"kills", match.ShipKills()},
            {"ship_equip", state.Main.Installed + "/" + state.Support.Installed},
            {"ship_equip_levels", EquipLevels(state)},
            {"ship_equip_damage", EquipDamage(match)},
            {"spawn_time", WholeSeconds(match.ShipSpawnTimeFromMatchStart())},
            {"abilities_usage", AbilitiesUsage(match)}});
}

void BattlePerfomance(const BattlePerfomanceStatistics& statistics) {
    // The averages and the lowest frame rate are rounded to whole numbers; the most frequent frame
    // rate and the highest ping go in as they are.
    Report("battle_performance", {{"avg_fps", Rounded(statistics.avgFPS)},
                                  {"min_fps", Rounded(statistics.minFPS)},
                                  {"mode_fps", statistics.ModeFps()},
                                  {"avg_ping", Rounded(statistics.avgRoomPing)},
                                  {"max_ping", statistics.maxRoomPing},
                                  {"battle_id", statistics.roomName}});
}

}  // namespace Quorvane::AnalyticsData
