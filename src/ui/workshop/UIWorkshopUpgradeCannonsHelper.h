#pragma once

#include <string>
#include <string_view>

#include "core/ModelNames.h"
#include "model/data/MoravelData.h"
#include "model/state/StateShip.h"
#include "ui/workshop/WorkshopTypes.h"

/// Between the workshop's choice of a gun and the names that the model knows it by. A value outside its enumeration
/// throws.
namespace Quorvane::UIWorkshopUpgradeCannonsHelper {

struct CannonTypeStrings {
    std::string Position;
    std::string Caliber;

    std::string ToString() const { return Position + " " + Caliber; }
};

/// The last level has itself as the next.
int GetNextLevel(const Models::CannonData& staticData, const Models::CannonState& dynamicData,
                 Models::CannonUpgradeType upgradeType);
int GetNextLevelValue(const Models::LevelState& dynamicData, int count);

CannonTypeStrings CannonTypeToStrings(WorkshopCannonType type);
/// An unknown name is logged, and gives the normal cannon.
WorkshopCannonType CannonNameToCannonType(std::string_view name);

}  // namespace Quorvane::UIWorkshopUpgradeCannonsHelper
