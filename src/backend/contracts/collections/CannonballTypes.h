#pragma once

#include "backend/contracts/collections/Common.h"

/// One document with the five kinds of shot. `Cannonball::Null` is the damage to the hull.
namespace Moravel::DataAccess::Contracts::CannonballTypes {

struct Damage {
    int Hull = 0;
    bool Piercing = false;
    int Sail = 0;
    JSON_MEMBERS(Hull, Piercing, Sail)
};

struct Cannonball {
    double Dispersion = 0;
    int EffectiveDamage = 0;
    std::optional<Damage> Null;
    int MinDamage = 0;
    String Name;
    std::optional<Damage> Sail;
    int Speed = 0;
    JSON_MEMBERS_AS("dispersion, effectiveDamage, hull, minDamage, name, sail, speed", Dispersion, EffectiveDamage,
                    Null, MinDamage, Name, Sail, Speed)
};

struct CannonballTypes {
    String Id;
    int CannonballTypeId = 0;
    std::optional<Cannonball> Bomb;
    std::optional<Cannonball> Chain;
    std::optional<Cannonball> Normal;
    std::optional<Cannonball> Powderkeg;
    std::optional<Cannonball> Support;
    JSON_MEMBERS_AS("_id, id, bomb, chain, normal, powderkeg, support", Id, CannonballTypeId, Bomb, Chain, Normal,
                    Powderkeg, Support)
};

}  // namespace Moravel::DataAccess::Contracts::CannonballTypes
