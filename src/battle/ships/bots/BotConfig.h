#pragma once

#include <array>

namespace Quorvane {

/// How a bot's ship follows its agent. Distances are in metres.
struct BotMoveConfig {
    /// She sails in the gear of the first entry that the distance to the agent is below.
    std::array<float, 4> InSectorDist{0, 2, 6, 13};
    std::array<float, 4> OutSectorDist{0, 2, 6, 13};
    /// She is on course while the agent is ahead and within this much of her keel line.
    float CourseRange = 12;
    /// The agent waits for her beyond this.
    float AgentMaxDist = 50;
};

/// The bots' tuning.
namespace BotConfig {

constexpr BotMoveConfig MoveConfig;
/// Of heading for any waypoint at all, in place of one near the enemy.
constexpr float RandomActionChance = 0.2f;

/// The widths of the bands, abeam and along the keel, in which an enemy is worth a shot.
constexpr float SideFireZone = 50;
constexpr float FrontFireZone = 28;
constexpr float HealthTargetChoiseCoeff = 0;
constexpr float DistanceTargetChoiseCoeff = 1;

/// The rank that the score table shows for a bot is drawn between these.
constexpr int MinBotPlayerFakeRank = 1;
constexpr int MaxBotPlayerFakeRank = 5;

// Not in use.
constexpr float MaxSizesRandomization = 40;
constexpr float MaxHeightRandomization = 30;
constexpr float FaceGunsDamageWeight = 0;
constexpr float SideGunsDamageWeight = 0;
constexpr const BotMoveConfig* MoveData = nullptr;

}  // namespace BotConfig
}  // namespace Quorvane
