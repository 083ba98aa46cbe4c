#pragma once

#include <optional>
#include <string_view>

#include "base/PropertyTable.h"
#include "battle/ships/ShipTypes.h"

namespace Quorvane {

/// The arguments of the remote call that makes every client fire one gun of a ship.
struct ShotMessage {
    static constexpr std::string_view Method = "RpcShootGunBall";

    Vec3 start;
    Vec3 startFX;
    Vec3 end;
    int maxDistance = 0;
    CannonballType type{};
    int gunIndex = 0;

    PropertyList Write() const;
    /// Empty for anything that no gun could have fired: the arguments come from another player's machine.
    static std::optional<ShotMessage> Read(const PropertyList& arguments);
};

}  // namespace Quorvane
