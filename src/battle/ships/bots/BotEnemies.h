#pragma once

#include <optional>
#include <vector>

#include "battle/ships/ShipTypes.h"

namespace Quorvane {

class Bot;

/// Where a bot expects one enemy to be when a shot fired now arrives.
struct BotEnemyStats {
    Ref<Quorvane::Ship> Ship;
    Vec3 PredictedPos;
    float Dist = 0;
    float Angle = 0;  // From the bot's bow, -180..180, positive to starboard.
};

/// What a bot knows of its enemies, as of the last refresh.
class BotEnemies {
public:
    /// Those afloat at the last refill.
    std::vector<BotEnemyStats> AllEnemies;
    std::vector<BotEnemyStats> EnemiesInFront;
    std::vector<BotEnemyStats> EnemiesBehind;
    std::optional<BotEnemyStats> ClosestEnemyInFront;
    std::optional<BotEnemyStats> ClosestEnemyBehind;

    void Init(Bot& bot);
    void RefillEnemies();
    void Refresh();
    Vec3 GetPredictedPosition(const Ship& target) const;

private:
    Ref<Bot> _bot;
};

}  // namespace Quorvane
