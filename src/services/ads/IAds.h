#pragma once

#include <functional>

namespace Quorvane {

enum class AdShowResult { Failed, Skipped, Finished };

/// Videos that the player watches for a reward.
class IAds {
public:
    using Callback = std::function<void(AdShowResult)>;

    virtual ~IAds() = default;
    virtual bool IsReadyRewarded() const = 0;
    virtual void Init() = 0;
    /// The game shows no forced videos: this only logs an error.
    virtual void ShowForced() = 0;
    /// Only `Finished` earns the reward. A refusal calls back before this returns, and a second call takes the
    /// place of the first, whose callback is then never called. Guard a callback that uses its caller.
    virtual void ShowRewarded(Callback callback) = 0;
};

}  // namespace Quorvane
