#pragma once

#include "base/DateTime.h"
#include "base/Guid.h"
#include "model/json/JsonMembers.h"

#include <optional>
#include <string>
#include <vector>

namespace Server {

/// How many rewarded videos a player may still be paid for: full each day, and one more for each battle.
struct VideoViews {
    static constexpr int Maximum = 7;

    DateTime Day;
    int Used = 0;
    JSON_MEMBERS(Day, Used)

    int Left(DateTime now) const { return Maximum - (now.Date() > Day ? 0 : Used); }
    /// False when none is left.
    bool Use(DateTime now) {
        if (Left(now) <= 0) return false;
        *this = {std::max(Day, now.Date()), Maximum - Left(now) + 1};
        return true;
    }
    void RefillOne() { Used = std::max(Used - 1, 0); }
};

struct ShipyardJob {
    Guid Id;
    Guid ConfigId;
    /// Empty while the job waits for a slot.
    std::optional<DateTime> EndTime;
    JSON_MEMBERS(Id, ConfigId, EndTime)
};

struct ShipyardState {
    Guid Id;
    /// The moment up to which the queue has been run.
    DateTime Time;
    int Experience = 0;
    int Woods = 0;
    int BoughtSlots = 0;
    /// When each rented slot ends.
    std::vector<DateTime> Rentals;
    /// Oldest first.
    std::vector<ShipyardJob> Jobs;
    /// Spare parts, by job.
    std::map<Guid, int> Progress;
    std::map<int, int> ExperienceByShip;
    JSON_MEMBERS(Id, Time, Experience, Woods, BoughtSlots, Rentals, Jobs, Progress, ExperienceByShip)
};

/// What the backend knows of a player beside the document. The game has no copy of it.
struct Ledger {
    int OfflineBattles = 0;
    VideoViews Videos;
    ShipyardState Shipyard;
    std::vector<int> BoughtOffers;
    std::vector<Guid> JoinedCommunities;
    /// The keys under which the latest results came, offline ones from the game and online ones from the room server,
    /// oldest first, so that a result sent again because its answer was never heard is stored once.
    std::vector<std::string> StoredResults;
    /// The address group that made the player (`AddressGroup`); empty for players made before it was kept.
    std::string MadeBy;
    /// Results that came from the room server, which the player cannot write alone.
    int OnlineBattles = 0;
    /// The battle that each unpaid result of the document's "battleResults" comes from, in the same order: the name
    /// that the game gave it. Empty for one that came without, and missing at the front for those stored before
    /// results were named.
    std::vector<std::string> UnpaidBattles;
    JSON_MEMBERS(OfflineBattles, Videos, Shipyard, BoughtOffers, JoinedCommunities, StoredResults, MadeBy,
                 OnlineBattles, UnpaidBattles)
};

}  // namespace Server
