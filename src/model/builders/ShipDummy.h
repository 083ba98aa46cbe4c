#pragma once

#include "battle_rules/contracts/ShipEntity.h"
#include "model/state/StateShip.h"

namespace Moravel::Models {

/// A ship's stats together with its template's description and motion constants, and how the player holds it.
struct ShipDummy : ::Contracts::ShipEntity {
    int Battles = 0;  // As in StateShip.
    bool Enabled = false;
    std::string Name;
    std::string Info;
    int Gunbattery = 0;
    int SupportCount = 0;
    std::string Template;
    int Flag = 0;
    int Skin = 0;
    std::vector<int> Skins;
    std::vector<int> Flags;
    double SpeedReaction = 0;
    double TurnReaction = 0;
    double Mass = 0;
    double SpeedAcceleration = 0;
    double TurnAcceleration = 0;

    ShipDummy() = default;
    /// Copies the stats: damage that the entity takes later does not show here.
    explicit ShipDummy(const ShipEntity& entity) : ShipEntity(entity) {}

    bool IsBought() const { return Battles == StateShip::Owned; }
    bool IsRentOver() const { return Battles == 0; }
};

namespace ShipDummyBuilder {

/// Nothing for a ship that the player lacks, or whose lease is over.
std::optional<ShipDummy> MakeShipDummy(const PlayerData& player, int shipId);
/// The ship's own stats, without the effects of its flag and skin.
ShipDummy MakeShipDummy(const PlayerData& player, const MoravelData& data, const StateShip& state, int id);
/// The dummy of a ship in battle, treated as owned. Throws for an unknown ship id.
ShipDummy MakeShipDummy(const PlayerData& player, const ::Contracts::ShipEntity& entity);
void FillShipDummy(const MoravelData& data, const StateShip& state, ShipDummy& ship);

}  // namespace ShipDummyBuilder
}  // namespace Moravel::Models
