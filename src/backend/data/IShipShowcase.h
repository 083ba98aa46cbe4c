#pragma once

#include <string>

namespace Quorvane {

/// Whether this build has what it takes to show a ship. The views provide it; while there is none, the static data
/// keeps every ship.
class IShipShowcase {
public:
    virtual ~IShipShowcase() = default;
    virtual bool CanShowShip(const std::string& shipTemplate) const = 0;
};

}  // namespace Quorvane
