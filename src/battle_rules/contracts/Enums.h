#pragma once

#include <cstdint>

// The numbers in this file travel on the wire and lie in stored data: never change one.
namespace Contracts {

/// The code of a battle event, and the first element of its array.
enum class GameplayEvent : std::int16_t {
    None,
    Gathering,
    Loading,
    Spawn,
    Start,
    ShootEvent,
    HitEvent,
    HealthEvent,
    DestroyEvent,
    ConsumeEvent,
    OnConsumeEvent,
    FinishEvent,
    StatsEvent,
    LeaveEvent,
    ChooseShip,
    Collision,
    HealthAfterCollision,
    WindStart,
    WindStop,
};

/// The room event codes under which battle messages travel.
struct BattleOperations {
    static constexpr std::uint8_t PawnMovedEvent = 2;
    static constexpr std::uint8_t ReadyEvent = 3;
    static constexpr std::uint8_t EnteredEvent = 4;
    static constexpr std::uint8_t GameplayEvent = 5;
    static constexpr std::uint8_t ChoosedEvent = 6;
    static constexpr std::uint8_t Collision = 7;
};

enum class ShipCategory : std::int32_t { Light, Medium, Heavy, Tutorial };

/// Support selects a ship's support guns; every other kind is fired by the main battery.
enum class CannonballType : std::uint8_t { None, Support, Normal, Chain, Bomb };

namespace Enums {
/// A firing side. MaxSide is the number of real sides, and stands for none.
enum class Broadside : std::uint8_t { Front, Back, Left, Right, MaxSide };
}  // namespace Enums

/// Also the index into a battle's consumable templates.
enum class ConsumeType : std::uint8_t { Plank, Sailcloth, SpeedBuff };

enum class Team : std::uint8_t { TeamA, TeamB };

/// Where a hull touched another. Not in the order of Enums::Broadside: never convert by number.
enum class HullPartType : std::uint8_t { None, Front, Left, Right, Back };

enum class PartType : std::uint8_t { Hull, Sail };

}  // namespace Contracts
