/*
 * Looks up rows and prices in a ship template's gun tables. FindCannon picks a calibre's tables,
 * FindLevel picks one row of them by characteristic and level, and both price methods build on
 * FindLevel. The pointers handed out lead into the template itself, so they are valid only as long
 * as it is.
 */
#include "model/data/MoravelData.h"

namespace Moravel::Models {
std::string_view WeaponCharName(CannonUpgradeType upgradeType) {
    switch (upgradeType) {
        case CannonUpgradeType::Damage: return WeaponChars::Damage;
        case CannonUpgradeType::Range: return WeaponChars::Range;
        case CannonUpgradeType::Reload: return WeaponChars::Reload;
    }
    // Reached when a number that names no enumerator was cast to the enumeration.
    throw std::invalid_argument("upgradeType");
}

const CharacterData* CannonData::FindLevel(std::string_view weaponCharacteristic, int level) const {
    if (weaponCharacteristic == WeaponChars::Range) return ElementAt(Range, level);
    if (weaponCharacteristic == WeaponChars::Damage) return ElementAt(Damage, level);
    if (weaponCharacteristic == WeaponChars::Reload) return ElementAt(Reload, level);
    return nullptr;
}

PricePtr CannonData::GetPrice(std::string_view weaponCharacteristic, int level) const {
    const CharacterData* data = FindLevel(weaponCharacteristic, level);
    // A null result can mean that the row does not exist or that the row has no price.
    return data ? data->Price : nullptr;
}

PricePtr CannonData::GetUpgradePrice(CannonUpgradeType upgradeType, int nextLevel) const {
    const CharacterData* data = FindLevel(WeaponCharName(upgradeType), nextLevel);
    if (!data) throw std::out_of_range("nextLevel");
    return data->Price;
}

const CannonData* MoravelData::FindCannon(std::string_view position, std::string_view calibre) const {
    // Position and calibre must match as a pair: Ft14 at the Main position gives null.
    if (position == PartNames::Main && calibre == Calibres::Ft42) return &Main.Ft42;
    if (position == PartNames::Main && calibre == Calibres::Ft36) return &Main.Ft36;
    if (position == PartNames::Support && calibre == Calibres::Ft14) return &Support.Ft14;
    if (position == PartNames::Support && calibre == Calibres::Ft8) return &Support.Ft8;
    return nullptr;
}

}  // namespace Moravel::Models
