/*
 * Computes the battle stats of ships from their templates and a level for each part. Player ships
 * and bot ships both pass through Fill, which looks the levels up in the template's tables. For a
 * player the levels and calibres come from the saved state, and the flag and skin effects follow
 * once the stats are in place. For a bot the levels are drawn at random within the ranges of its
 * record, and no effects are applied. GenerateFleet gathers the bot ships by category.
 */
#include "model/builders/BattleEntityBuilder.h"

#include "base/Random.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"

namespace Moravel::Models::BattleEntityBuilder {
namespace {

using ::Contracts::FleetItemData;
using ::Contracts::GunStats;
using ::Contracts::ShipEntity;

constexpr int ShipsPerBotRecord = 2;
constexpr int FallbackMmg = 1;

/// Which calibres a ship carries, and the level of everything on it.
struct Fitting {
    int hull;
    int sail;
    int handweel;
    const CannonData& mainCannon;
    CannonState mainLevels;
    const CannonData& supportCannon;
    CannonState supportLevels;
};

// Range, damage and reload are upgraded separately, so each level indexes its own table. Levels of
// 2, 0 and 1 read Range.at(2), Damage.at(0) and Reload.at(1).
void FillGuns(const CannonData& cannon, const CannonState& levels, GunStats& guns) {
    const RangeCharData& range = cannon.Range.at(levels.Range.Level);
    guns.MaxRange = range.Maximum;
    guns.EffectiveRange = range.Effective;
    guns.Damage = cannon.Damage.at(levels.Damage.Level).Value;
    guns.Reload = cannon.Reload.at(levels.Reload.Level).Value;
}

void Fill(const MoravelData& data, const Fitting& fitting, ShipEntity& ship) {
    const SailLevelData& sail = data.Sail.Levels.at(fitting.sail);
    ship.FiringSectors = data.FiringSectors;
    ship.Hull.Health = data.Hull.Levels.at(fitting.hull).Health;
    ship.Handweel.TurnTime = data.Handweel.Levels.at(fitting.handweel).TurnTime;
    ship.Sail.Durability = sail.Durability;
    ship.Sail.MaxSpeed = sail.MaxSpeed;
    FillGuns(fitting.mainCannon, fitting.mainLevels, ship.Main);
    FillGuns(fitting.supportCannon, fitting.supportLevels, ship.Support);
    // The support guns act as one battery, so their reload is shared out among them: 12 with 3
    // guns becomes 4. A count of 0 is taken as 1, which avoids a division by zero. This has to
    // follow FillGuns, which sets the undivided value.
    ship.Support.Reload /= std::max(data.Support.Count, 1);
}

ShipEntity EmptyShip(const MoravelData& data) {
    ShipEntity ship;
    ship.Id = data.Id;
    ship.Category = data.Category;
    ship.Rank = data.Rank;
    return ship;
}

// Serves both ApplyEffects overloads, as the type of the target selects the ApplyEffect that is
// called. The skin works on what the flag has left.
template <class Target>
void ApplyFlagAndSkin(const PlayerData& player, const StateShip& state, Target& target) {
    const EffectsData& effects = player.Common().EffectsData;
    effects.Flags.at(state.Flag).ApplyEffect(target);
    effects.Skins.at(state.Skin).ApplyEffect(target);
}

/// 0 means none.
int RankLimit(const CommonData& common, int roomNumber) {
    const auto room = std::ranges::find(common.RoomsSettings, roomNumber, &RoomSettings::RoomNumber);
    // The test for empty ranks must come first, because std::ranges::max needs at least one
    // element. Ranks 1, 3 and 2 give a limit of 3.
    return room == common.RoomsSettings.end() || room->Ranks.empty() ? 0 : std::ranges::max(room->Ranks);
}

// Tries the group asked for, then the fallback group, then settles for the first record. The list
// must not be empty, which ChooseBotRooms checks beforehand. The result refers into that list.
const BotRoomShips& BotRoomOfGroup(const std::vector<BotRoomShips>& rooms, int mmg) {
    for (const int group : {mmg, FallbackMmg}) {
        if (const auto found = std::ranges::find(rooms, group, &BotRoomShips::Mmg); found != rooms.end()) return *found;
    }
    return rooms.front();
}

// A positive room number takes every record of that room and ignores mmg, even when the room has
// none and the fallback group steps in. Otherwise exactly one record is chosen, by group.
std::vector<BotRoomShips> ChooseBotRooms(const std::vector<BotRoomShips>& rooms, int mmg, int roomNumber) {
    if (rooms.empty()) return {};
    if (roomNumber <= 0) return {BotRoomOfGroup(rooms, mmg)};
    std::vector<BotRoomShips> chosen;
    std::ranges::copy_if(rooms, std::back_inserter(chosen),
                         [&](const auto& room) { return room.RoomNumber == roomNumber; });
    if (chosen.empty()) chosen.push_back(BotRoomOfGroup(rooms, FallbackMmg));
    return chosen;
}

}  // namespace

::Contracts::BattleInput MakeBattleInput(int roomNumber, const PlayerData& player) {
    const State::Player& state = player.Player();
    ::Contracts::BattleInput input;
    input.Ammo = std::make_shared<::Contracts::Ammo>(state.Ammo);
    input.Consumables = std::make_shared<::Contracts::Consumables>(state.Consumables);
    input.Buffs = std::make_shared<::Contracts::Buffs>(state.Buffs);

    const int rankLimit = RankLimit(player.Common(), roomNumber);
    // Walks the templates and not the player's own list, so the ships come out in the order of
    // ShipsMap.
    for (const auto& [id, data] : player.Common().ShipsMap) {
        // The limit itself is admitted: with 3, a ship of rank 3 stays and one of rank 4 is
        // skipped.
        if (rankLimit > 0 && data.Rank > rankLimit) continue;
        if (const auto ship = MakeShipEntity(player, id)) input.Ships.push_back(*ship);
    }
    return input;
}

std::optional<ShipEntity> MakeShipEntity(const PlayerData& player, int shipId) {
    const StateShip* state = player.Player().FindShip(shipId);
    const MoravelData* data = state && state->Battles != 0 ? player.Common().GetShipDataSafe(shipId) : nullptr;
    if (!data) return std::nullopt;
    return BuildShipEntity(player, *data, *state);
}

ShipEntity BuildShipEntity(const PlayerData& player, const MoravelData& data, const StateShip& state) {
    ShipEntity ship = EmptyShip(data);
    // The order matters: FillShip assigns the stats outright and would wipe out effects applied
    // before it.
    FillShip(player, data, state, ship);
    ApplyEffects(player, state, ship);
    return ship;
}

// Leaves the id, category and rank alone, so that ShipDummyBuilder can use it on a ship it
// describes itself. Any installed calibre other than Ft42 or Ft14 counts as the ordinary one, and
// the levels are those of the chosen calibre.
void FillShip(const PlayerData& player, const MoravelData& data, const StateShip& state, ShipEntity& ship) {
    const bool premiumMain = state.Main.Installed == Calibres::Ft42;
    const bool premiumSupport = state.Support.Installed == Calibres::Ft14;
    const Fitting fitting{.hull = state.Hull.GetLevel(player),
                          .sail = state.Sail.GetLevel(player),
                          .handweel = state.Handweel.GetLevel(player),
                          .mainCannon = premiumMain ? data.Main.Ft42 : data.Main.Ft36,
                          .mainLevels = premiumMain ? state.Main.Ft42 : state.Main.Ft36,
                          .supportCannon = premiumSupport ? data.Support.Ft14 : data.Support.Ft8,
                          .supportLevels = premiumSupport ? state.Support.Ft14 : state.Support.Ft8};
    Fill(data, fitting, ship);
}

void ApplyEffects(const PlayerData& player, const StateShip& state, ShipEntity& ship) {
    ApplyFlagAndSkin(player, state, ship);
}

void ApplyEffects(const PlayerData& player, const StateShip& state, MultiplierAward& award) {
    ApplyFlagAndSkin(player, state, award);
}

std::vector<std::vector<FleetItemData>> GenerateFleet(const CommonData& common, int mmg, int roomNumber,
                                                      Random& random) {
    std::vector<std::vector<FleetItemData>> fleet;
    for (const BotShipData& bot : GetBotShipsForRoom(common, mmg, roomNumber)) {
        for (int i = 0; i < ShipsPerBotRecord; ++i) {
            const ShipEntity ship = GenerateShip(common, bot, random);
            // Reading front() is sound because a new list receives its first ship in the same
            // pass, so no list in the fleet is ever empty.
            auto list =
                std::ranges::find(fleet, ship.Category, [](const auto& items) { return items.front().Category; });
            // The new list may move the others in memory, so the iterator is taken afresh from
            // emplace.
            if (list == fleet.end()) list = fleet.emplace(list);
            list->push_back({.Accuracy = 1, .Category = ship.Category, .Ship = ship});
        }
    }
    return fleet;
}

std::vector<BotShipData> GetBotShipsForRoom(const CommonData& common, int mmg, int roomNumber) {
    std::vector<BotShipData> bots;
    for (const BotRoomShips& room : ChooseBotRooms(common.BotRoomsData, mmg, roomNumber)) {
        for (const int id : room.BotShipDataIds) {
            // An id without a bot ship is skipped, and a repeated id is added again: 4, 9, 4 with
            // 9 unknown gives two entries.
            const auto bot = std::ranges::find(common.BotShips, id, &BotShipData::Id);
            if (bot != common.BotShips.end()) bots.push_back(*bot);
        }
    }
    return bots;
}

// Braced initialisers run from left to right, so the draws keep a fixed order: hull, sail,
// handweel, then three for each cannon. Reordering the fields would change the ships that a given
// random sequence yields.
ShipEntity GenerateShip(const CommonData& common, const BotShipData& bot, Random& random) {
    const auto drawGuns = [&](const BotPartData& part) {
        return CannonState{{GetRandom(random, part)}, {GetRandom(random, part)}, {GetRandom(random, part)}};
    };
    try {
        const MoravelData* data = common.GetShipDataSafe(bot.Ship);
        // Thrown inside the try block so that this error, too, gets the ship id added below.
        if (!data) throw std::out_of_range("no such ship");
        const Fitting fitting{.hull = GetRandom(random, bot.Hull),
                              .sail = GetRandom(random, bot.Sail),
                              .handweel = GetRandom(random, bot.Handweel),
                              .mainCannon = data->Main.Ft36,
                              .mainLevels = drawGuns(bot.Main),
                              .supportCannon = data->Support.Ft8,
                              .supportLevels = drawGuns(bot.Support)};
        ShipEntity ship = EmptyShip(*data);
        Fill(*data, fitting, ship);
        return ship;
    } catch (const std::exception& error) {
        // The original type is lost here: a level outside its table leaves as std::runtime_error,
        // not std::out_of_range.
        throw std::runtime_error(fmt::format("shipId: {}; {}", bot.Ship, error.what()));
    }
}

int GetRandom(Random& random, const BotPartData& part) {
    // Equal bounds pass, as 3 and 3 do, while 4 and 3 throw.
    if (part.Min > part.Max) throw std::invalid_argument("a level range's Min is above its Max");
    return random.Range(part.Min, part.Max);
}

}  // namespace Moravel::Models::BattleEntityBuilder
