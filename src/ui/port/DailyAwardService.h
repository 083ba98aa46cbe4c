#pragma once

#include "base/Lifetime.h"

namespace Quorvane {

/// Offers the daily gift on arrival in the port.
// TODO: a shell.
class DailyAwardService : public Lifetime {
public:
    void Init() {}
    void ShowDaily() {}
};

}  // namespace Quorvane
