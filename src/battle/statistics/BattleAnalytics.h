#pragma once

#include "services/analytics/AnalyticsData.h"

namespace Quorvane {

class Match;
class Ship;
struct BattlePerfomanceStatistics;

/// The product events that describe a battle.
namespace AnalyticsData {

void BattleStart(const Match& match);
void BattleEnd(const Match& match, QuitReason quitReason);
/// The life of the player's ship that has just ended; nothing without a ship.
void ShipSpawn(const Match& match, const Ship* ship);
void BattlePerfomance(const BattlePerfomanceStatistics& statistics);

}  // namespace AnalyticsData
}  // namespace Quorvane
