#pragma once

#include <array>

#include "battle_rules/server/managers/BotManager.h"
#include "battle_rules/server/managers/PlayerManager.h"

namespace Moravel::Plugin {

/// Deals everyone into the two teams in turn, humans first. Spawn slots stay as they are.
struct SimpleMatchmaker {
    static void Matching(const PlayerManager& players, const BotManager& bots);
};

/// Splits the humans into two teams, and fills the room with bots so that both get the same mix of light, medium and
/// heavy ships. Good for one matching.
class CategoryMatchmaker {
public:
    explicit CategoryMatchmaker(Random& random) : _random(random) {}

    /// Sets every entity's team and spawn slot. After an error, those set so far stay.
    void Matching(const BattleModeData& data, const PlayerManager& players, BotManager& bots);

private:
    struct Side {
        std::vector<PlayerEntity*> members;
        std::array<int, 3> categoryCounts{};
    };

    void Balance(PlayerEntity& entity);
    void AddBots(int maxPlayers, const PlayerManager& players, BotManager& bots);
    std::vector<ShipCategory> MissingCounterparts() const;
    ShipCategory NextFleetCategory();
    int& Wanted(ShipCategory category) { return _referenceFleet.at(static_cast<std::size_t>(category)); }
    void Normalize(const PlayerManager& players, const BotManager& bots) const;
    void ShuffleSlots(Side& side);

    Random& _random;
    Side _teamA;
    Side _teamB;
    std::vector<int> _referenceFleet;  // How many ships of each category the whole room still wants.
};

}  // namespace Moravel::Plugin
