#pragma once

#include "core/components/BaseObj.h"
#include "services/ads/IAds.h"

namespace Quorvane {

class AdPlacard;

/// Shows the rewarded videos, one at a time, and none while the game is in the background.
class RewardedAdsService final : public BaseObj, public IAds {
public:
    static constexpr char VideoNameRewarded[] = "rewardedVideo";
    static constexpr char VideoNameForced[] = "video";

    /// The game's id with the provider of the videos. Without one there are no videos.
    std::string GameId = "1000001";

    bool IsReadyRewarded() const override;
    void Init() override;
    void ShowForced() override;
    void ShowRewarded(Callback callback) override;

    /// Follows the window: no video starts while it is minimized or has lost the focus, as the player would not
    /// see it through.
    void OnApplicationPause(bool paused) { _isPaused = paused; }

private:
    void OnShowResult(AdShowResult result);
    void Deliver(AdShowResult result);

    Ref<AdPlacard> _placard;
    Callback _rewardedCallback;
    bool _isPaused = false;
};

}  // namespace Quorvane
