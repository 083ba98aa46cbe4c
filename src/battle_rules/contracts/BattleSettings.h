#pragma once

#include <string>
#include <vector>

#include "base/Guid.h"
#include "battle_rules/contracts/ShipEntity.h"

namespace Contracts {

/// The rules of a battle mode. Times are whole seconds.
struct BattleModeData {
    bool Bots = false;
    bool FriendlyFire = false;
    int MatchTime = 0;
    int MaxPlayers = 0;
    int MinPlayers = 0;
    int MoraleDec = 0;
    int GatheringTime = 0;
    int ChooseTime = 0;
    int LoadingTime = 0;
    int StartTime = 0;
    std::vector<int> Fleet;  // How many ships of each ShipCategory one team should have.
    static constexpr auto Members =
        std::tuple{&BattleModeData::Bots,          &BattleModeData::FriendlyFire, &BattleModeData::MatchTime,
                   &BattleModeData::MaxPlayers,    &BattleModeData::MinPlayers,   &BattleModeData::MoraleDec,
                   &BattleModeData::GatheringTime, &BattleModeData::ChooseTime,   &BattleModeData::LoadingTime,
                   &BattleModeData::StartTime,     &BattleModeData::Fleet};
};

/// Times are seconds; the two speed factors are percentages.
struct WindSettings {
    int DurationMin = 0;
    int DurationMax = 0;
    int CooldownMin = 0;
    int CooldownMax = 0;
    int UpwindMultiplayer = 0;
    int DownwindMultiplayer = 0;
    static constexpr auto Members =
        std::tuple{&WindSettings::DurationMin, &WindSettings::DurationMax,       &WindSettings::CooldownMin,
                   &WindSettings::CooldownMax, &WindSettings::UpwindMultiplayer, &WindSettings::DownwindMultiplayer};
};

struct BattleSettings {
    Contracts::WindSettings WindSettings;
    static constexpr auto Members = std::tuple{&BattleSettings::WindSettings};
};

/// The ramming damage factor of each part of a hull.
struct Broadside {
    int Left = 0;
    int Right = 0;
    int Front = 0;
    int Back = 0;
    static constexpr auto Members =
        std::tuple{&Broadside::Left, &Broadside::Right, &Broadside::Front, &Broadside::Back};

    /// Throws for anything but the four parts.
    int At(HullPartType part) const;
};

struct CollisionDto {
    Guid Id;
    Contracts::Broadside Broadside;
    static constexpr auto Members = std::tuple{&CollisionDto::Id, &CollisionDto::Broadside};
};

struct SpawnPoint {
    float X = 0;
    float Y = 0;
    static constexpr auto Members = std::tuple{&SpawnPoint::X, &SpawnPoint::Y};
};

struct MapData {
    std::string Name;
    std::vector<SpawnPoint> SpawnPoints;  // Used in order.
    static constexpr auto Members = std::tuple{&MapData::Name, &MapData::SpawnPoints};
};

/// The share of a hit's damage that each part takes, in percent.
struct CannonballDamageMultiplier {
    double Hull = 0;
    double Sail = 0;
    static constexpr auto Members = std::tuple{&CannonballDamageMultiplier::Hull, &CannonballDamageMultiplier::Sail};
};

/// The template of one kind of shot.
struct Cannonball {
    CannonballType Type{};
    std::string Name;
    double Dispersion = 0;
    int Speed = 0;            // Map units a second.
    int MinDamage = 0;        // Percent, at the guns' maximum range.
    int EffectiveDamage = 0;  // Percent, at their effective range.
    CannonballDamageMultiplier DamagePercentage;
    static constexpr auto Members = std::tuple{&Cannonball::Type,
                                               &Cannonball::Name,
                                               &Cannonball::Dispersion,
                                               &Cannonball::Speed,
                                               &Cannonball::MinDamage,
                                               &Cannonball::EffectiveDamage,
                                               &Cannonball::DamagePercentage};

    /// Milliseconds after which a ball fired by `ship` is spent; always whole seconds.
    int GetTtl(const ShipEntity& ship) const;
    /// The share of full damage that is left after `distance`.
    double GetDistanceRatio(const ShipEntity& ship, std::int16_t distance) const;
};

struct CannonballAttribute {
    std::string Name;
    double Dispersion = 0;
    int Speed = 0;
    int MinDamage = 0;
    int EffectiveDamage = 0;
    CannonballDamageMultiplier Hull;
    CannonballDamageMultiplier Sail;
    static constexpr auto Members =
        std::tuple{&CannonballAttribute::Name,      &CannonballAttribute::Dispersion,      &CannonballAttribute::Speed,
                   &CannonballAttribute::MinDamage, &CannonballAttribute::EffectiveDamage, &CannonballAttribute::Hull,
                   &CannonballAttribute::Sail};
};

/// Shot attributes by kind. Carried on the wire only: battles use the Cannonball templates.
struct CannonballTypes {
    CannonballAttribute Bomb;
    CannonballAttribute Normal;
    CannonballAttribute Chain;
    CannonballAttribute Support;
    static constexpr auto Members = std::tuple{&CannonballTypes::Bomb, &CannonballTypes::Normal,
                                               &CannonballTypes::Chain, &CannonballTypes::Support};
};

/// The template of one consumable.
struct ConsumableResource {
    std::string Name;
    int Duration = 0;  // Seconds.
    int Reload = 0;    // Seconds from the end of the effect to the next use.
    int Amount = 0;    // Repair points, or the size of the speed boost.
    static constexpr auto Members = std::tuple{&ConsumableResource::Name, &ConsumableResource::Duration,
                                               &ConsumableResource::Reload, &ConsumableResource::Amount};
};

}  // namespace Contracts
