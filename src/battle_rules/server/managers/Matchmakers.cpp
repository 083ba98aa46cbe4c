/*
 * Splits the participants into two teams, either by turns or by ship category. The category way
 * places humans first, fills the free places with bots, balances those too, and then mixes the
 * slots within each team. It adds to its team lists and its reference fleet without clearing them,
 * so each match needs a fresh object.
 */
#include "battle_rules/server/managers/Matchmakers.h"

namespace Moravel::Plugin {

void SimpleMatchmaker::Matching(const PlayerManager& players, const BotManager& bots) {
    // One turn counter serves both passes: after three humans dealt B, A, B, the first bot goes to
    // A.
    Team next = Team::TeamB;
    const auto deal = [&](int, PlayerEntity& entity) {
        entity.Team = next;
        next = next == Team::TeamB ? Team::TeamA : Team::TeamB;
    };
    players.ForEach(deal);
    bots.ForEach(deal);
}

void CategoryMatchmaker::Matching(const BattleModeData& data, const PlayerManager& players, BotManager& bots) {
    // The fleet is given per team, so it is doubled to cover both. Each human then uses up one
    // place of its category, and bots are meant for what remains.
    for (const int perTeam : data.Fleet) _referenceFleet.push_back(2 * perTeam);
    players.ForEach([&](int, PlayerEntity& entity) {
        Balance(entity);
        if (data.Bots) --Wanted(entity.Ship->Category);
    });
    if (!data.Bots) return Normalize(players, bots);

    AddBots(data.MaxPlayers, players, bots);
    bots.ForEach([this](int, BotEntity& bot) { Balance(bot); });
    Normalize(players, bots);
    ShuffleSlots(_teamA);
    ShuffleSlots(_teamB);
}

// Picks the team with fewer ships of this category, then the smaller one, and team B on a full
// tie. If both hold one Heavy but A has three members and B two, the next Heavy joins B. The index
// becomes the place within the team, so it is read before the entity is added.
void CategoryMatchmaker::Balance(PlayerEntity& entity) {
    const auto category = static_cast<std::size_t>(entity.Ship->Category);
    const auto load = [category](const Side& side) {
        return std::pair(side.categoryCounts.at(category), side.members.size());
    };
    entity.Team = load(_teamA) < load(_teamB) ? Team::TeamA : Team::TeamB;

    Side& side = entity.Team == Team::TeamA ? _teamA : _teamB;
    entity.Index = static_cast<int>(side.members.size());
    ++side.categoryCounts[category];
    side.members.push_back(&entity);
}

void CategoryMatchmaker::AddBots(int maxPlayers, const PlayerManager& players, BotManager& bots) {
    // Worked out from the humans alone, before any bot exists. The bots get their teams later,
    // once all are created.
    const std::vector<ShipCategory> counterparts = MissingCounterparts();
    auto counterpart = counterparts.begin();
    // Ids count up from 1 past those in use. The player limit ends the loop even if some
    // counterparts are still missing.
    for (int id = 1; players.Count() + bots.Count() < maxPlayers; ++id) {
        if (players.Contain(id) || bots.Contain(id)) continue;
        const ShipCategory category = counterpart != counterparts.end() ? *counterpart++ : NextFleetCategory();
        bots.CreateBot(id, category);
        --Wanted(category);
    }
}

// Three Heavy ships against one yield two Heavy entries. Which team lacks them is not noted,
// because `Balance` sends each to the side with fewer.
std::vector<ShipCategory> CategoryMatchmaker::MissingCounterparts() const {
    std::vector<ShipCategory> missing;
    for (std::size_t category = 0; category < _teamA.categoryCounts.size(); ++category) {
        const int difference = std::abs(_teamA.categoryCounts[category] - _teamB.categoryCounts[category]);
        missing.insert(missing.end(), difference, static_cast<ShipCategory>(category));
    }
    return missing;
}

ShipCategory CategoryMatchmaker::NextFleetCategory() {
    if (Wanted(ShipCategory::Heavy) >= 1) return ShipCategory::Heavy;
    if (Wanted(ShipCategory::Light) >= 1) return ShipCategory::Light;
    // Also the answer once the whole fleet is used up, so the room can still be filled.
    return ShipCategory::Medium;
}

void CategoryMatchmaker::Normalize(const PlayerManager& players, const BotManager& bots) const {
    if (_teamA.members.empty() || _teamB.members.empty()) SimpleMatchmaker::Matching(players, bots);
}

void CategoryMatchmaker::ShuffleSlots(Side& side) {
    // Five members get two swaps; fewer than two get none, so nothing is picked from an empty
    // team. Swapping keeps each slot used exactly once, even when the same member is drawn twice.
    for (std::size_t swaps = side.members.size() / 2; swaps > 0; --swaps) {
        PlayerEntity* first = _random.Pick(side.members);
        PlayerEntity* second = _random.Pick(side.members);
        std::swap(first->Index, second->Index);
    }
}

}  // namespace Moravel::Plugin
