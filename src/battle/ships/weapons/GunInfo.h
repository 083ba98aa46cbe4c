#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/ships/ShipTypes.h"

namespace Quorvane {

class GunView;

enum class GunType { Small, Heavy };
enum class GunSubType { Empty, Barrel };

/// What the name of a gun's anchor says of it, as in "gun_3_caliber_24_left_heavy" or
/// "gun_1_caliber_8_front_small_barrel".
struct GunInfo {
    int index = 0;  // From 0; the name counts from 1.
    int caliber = 0;
    Broadside sector{};
    GunType type{};
    GunSubType subtype{};
};

// A name that these do not know is a fault of the ship's model, and throws.

namespace BroadsideTools {
Broadside ParseSector(std::string_view sector);
}

namespace GunTypeTools {
GunType ParseGunType(std::string_view text);
std::string_view GetStr(GunType type);
}  // namespace GunTypeTools

namespace GunSubTypeTools {
GunSubType ParseGunSubType(std::string_view text);
std::string_view GetStr(GunSubType subtype);
}  // namespace GunSubTypeTools

namespace GunInfoTools {
GunInfo ParseGunInfo(std::string_view name);
/// Such as "Gun_caliber_24_heavy".
std::string TemplateName(const GunInfo& info);
GunView& SpawnShipGun(const GunInfo& info, Node& parent, Player* player);
/// A gun on each child of `gunsAnchors` that is named for that type, in the children's order.
std::vector<Ref<GunView>> SpawnShipGuns(GunType type, Node& gunsAnchors, Player* player);
}  // namespace GunInfoTools

}  // namespace Quorvane
