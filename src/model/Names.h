#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

// The words of the player document and of the static data. The backend stores them, misspellings included.
namespace Moravel::Models {

namespace MoneyKinds {
inline constexpr char Gold[] = "gold";
inline constexpr char Silver[] = "silver";
inline constexpr char Point[] = "point";
}  // namespace MoneyKinds

namespace ChestsKinds {
inline constexpr char Vip[] = "vip";
inline constexpr char Gold[] = "gold";
inline constexpr char Silver[] = "silver";
inline constexpr char Bronze[] = "bronze";
}  // namespace ChestsKinds

/// The award programmes that can be taken by name.
namespace RewardType {
inline constexpr char Commercial[] = "commercial";
inline constexpr char FreeGold[] = "freeGold";
inline constexpr char Corsair7[] = "corsair7";
inline constexpr char Corsair21[] = "corsair21";
}  // namespace RewardType

namespace CommercialType {
inline constexpr char FreeGold[] = "freeGold";
}

/// A ship's lists of owned flags and sail skins.
namespace SkinKind {
inline constexpr char Flags[] = "flags";
inline constexpr char Skins[] = "skins";
}  // namespace SkinKind

/// A ship's fitted flag and sail skin.
namespace SkinField {
inline constexpr char Flags[] = "flag";
inline constexpr char Skins[] = "skin";
}  // namespace SkinField

namespace PartNames {
inline constexpr char Hull[] = "hull";
inline constexpr char Sail[] = "sail";
inline constexpr char Handweel[] = "handweel";
inline constexpr char Main[] = "main";
inline constexpr char Support[] = "support";
}  // namespace PartNames

/// The larger calibre of each mount is the premium one.
namespace Calibres {
inline constexpr char Ft42[] = "ft42";
inline constexpr char Ft36[] = "ft36";
inline constexpr char Ft14[] = "ft14";
inline constexpr char Ft8[] = "ft8";
}  // namespace Calibres

namespace WeaponChars {
inline constexpr char Damage[] = "damage";
inline constexpr char Range[] = "range";
inline constexpr char Reload[] = "reload";
}  // namespace WeaponChars

namespace ShopNames {
inline constexpr char Shipyard[] = "shipyard";
inline constexpr char Orders[] = "orders";
}  // namespace ShopNames

inline std::string ShipPath(int shipId) {
    return fmt::format("ships/{}", shipId);
}
inline std::string ShipPath(int shipId, std::string_view member) {
    return fmt::format("ships/{}/{}", shipId, member);
}
inline std::string MoneyPath(std::string_view kind) {
    return fmt::format("money/{}", kind);
}
/// A ship's item in the shipyard shop.
inline std::string ShipItemName(int shipId) {
    return fmt::format("ship_{}_buy", shipId);
}

}  // namespace Moravel::Models
