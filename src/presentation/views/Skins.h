#pragma once

#include <string>

#include "backend/SkinTypes.h"
#include "core/Game.h"
#include "platform/widgets/Sprite.h"

namespace Quorvane {

inline std::string FlagSpriteName(FlagType flag) {
    return "Flag_" + EnumName(flag);
}

struct FlagsViewData {
    Quorvane::FlagType FlagType{};
    Sprite FlagSprite;
};

/// A named tint for sails.
struct ShipSailsColor {
    std::string name = "Default";
    Color color;
    SailsSkinType sailsType = SailsSkinType::Default;
    bool isDefault = true;
};

/// Marks an area of a map for flags.
class FlagArea : public Component {};

}  // namespace Quorvane
