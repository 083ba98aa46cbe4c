#pragma once

#include <string>

#include "core/Game.h"
#include "platform/widgets/Sprite.h"

namespace Quorvane {

/// The flags a ship can fly. Players' documents store the numbers, so new ones go at the end.
enum class FlagType {
    Default,
    UK,
    France,
    StAndrews,
    Netherlands,
    Sweden,
    Spain,
    USA,
    Pirate,
    Harbourmaster,
    NorthStar,
    Evenstar,
    Daybreak,
    Sunset,
    Crescent,
    Trident,
    Kraken,
    SeaSerpent,
    Phoenix,
    Lily,
    Crown,
    Compass,
    Anchorage,
    Stormbolt,
    Tides,
    Chequers,
    Diamonds,
    Chevron,
    Saltire,
    Crusader,
    Quarters,
    Regatta,
    Convoy,
    Emerald,
    Amber,
    Frost,
    Ember,
    Spades,
    Hearts,
    Tower,
    Gull,
    Sabres,
    RedSabres,
    Hourglass,
    Bonepicker,
    BloodMoon,
    Imp,
    Lantern,
    Pilot,
    Quarantine,
    Whaler,
    FreePort,
    Admiral,
    Commodore,
    Privateer,
    Halloween,
    Undead,
    Asia,
    MaxFlag
};

/// The sails a ship can wear. Players' documents store the numbers.
enum class SailsSkinType {
    Default,
    Conquistador,
    Democracy,
    Demon,
    Dragon,
    Lily,
    Neptune,
    Octopus,
    Phoenix,
    Pirate,
    Royal,
    Spades,
    Templar,
    Halloween,
    Asian,
    Asian_Light,
    Asian_Heavy,
    Undead,
    MaxSkin
};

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
