#pragma once

#include "base/Lifetime.h"

namespace Quorvane {

/// Asks for the backend's offers on arrival in the port.
// TODO: a shell.
class OffersService : public Lifetime {
public:
    void Init() {}
};

}  // namespace Quorvane
