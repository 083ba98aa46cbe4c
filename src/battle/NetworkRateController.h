#pragma once

#include <optional>

#include "base/Event.h"

namespace Quorvane {

class ITickable;

/// Every six seconds, outside battles, shows or hides the no-connection screen: the network is unreachable, ten
/// requests in a row have failed, or the room server is too slow to answer.
class NetworkRateController : public Lifetime {
public:
    explicit NetworkRateController(ITickable& tickable);

    Event<> StateConnectionChanged;

    void UpdateConnection();

private:
    /// The ticks that are skipped between two checks.
    static constexpr int COUNTER = 5;

    void OnTick();

    int _currentCounter = COUNTER;
    std::optional<bool> _disconnect;  // What was last shown.
};

}  // namespace Quorvane
