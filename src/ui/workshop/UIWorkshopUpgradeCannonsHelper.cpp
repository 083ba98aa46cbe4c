/*
 * Picks the next level of a gun's damage, range or reload, and maps the workshop's gun types to
 * position and calibre names and back. The way back runs the forward mapping over the types, so
 * one switch defines both directions.
 */
#include "ui/workshop/UIWorkshopUpgradeCannonsHelper.h"

#include "base/Enum.h"
#include "base/Log.h"
#include "model/Names.h"

namespace Quorvane::UIWorkshopUpgradeCannonsHelper {

using namespace Models;

int GetNextLevel(const CannonData& staticData, const CannonState& dynamicData, CannonUpgradeType upgradeType) {
    const auto next = [](const LevelState& state, const auto& levels) {
        return GetNextLevelValue(state, static_cast<int>(levels.size()));
    };
    switch (upgradeType) {
        case CannonUpgradeType::Damage: return next(dynamicData.Damage, staticData.Damage);
        case CannonUpgradeType::Range: return next(dynamicData.Range, staticData.Range);
        case CannonUpgradeType::Reload: return next(dynamicData.Reload, staticData.Reload);
    }
    throw std::out_of_range("upgradeType");
}

int GetNextLevelValue(const LevelState& dynamicData, int count) {
    // Levels count from 0: with 5 levels, a state at 3 gives min(4, 4) = 4, and one at 4 stays at
    // 4.
    return std::min(dynamicData.Level + 1, count - 1);
}

CannonTypeStrings CannonTypeToStrings(WorkshopCannonType type) {
    switch (type) {
        case WorkshopCannonType::NormalCannon: return {PartNames::Main, Calibres::Ft36};
        case WorkshopCannonType::PremiumCannon: return {PartNames::Main, Calibres::Ft42};
        case WorkshopCannonType::NormalFalconet: return {PartNames::Support, Calibres::Ft8};
        case WorkshopCannonType::PremiumFalconet: return {PartNames::Support, Calibres::Ft14};
    }
    throw std::out_of_range("type");
}

WorkshopCannonType CannonNameToCannonType(std::string_view name) {
    for (const WorkshopCannonType type : EnumValues<WorkshopCannonType>()) {
        // Compares the calibre alone, so each type needs a calibre of its own; with a shared one,
        // the first type in enumeration order would win.
        if (CannonTypeToStrings(type).Caliber == name) return type;
    }
    Log::Error("Cannot convert this cannon name{}", name);
    return WorkshopCannonType::NormalCannon;
}

}  // namespace Quorvane::UIWorkshopUpgradeCannonsHelper
