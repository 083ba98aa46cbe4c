/*
 * Connects reward requests to the poster that stands in for a video. ShowRewarded stores the
 * callback and shows the placard, whose Ended event comes back through OnShowResult; refusals and
 * results alike leave through Deliver. Init must run first, as it creates the placard.
 */
#include "services/ads/RewardedAdsService.h"

#include "core/boot/Boot.h"
#include "platform/device/Device.h"
#include "services/ads/AdPlacard.h"

namespace Quorvane {

void RewardedAdsService::Init() {
    Log::Info("RewardedAdsService: Init");
    auto& device = Host().Get<Device>();
    // Takes the current state at once, since the subscription below reports only later changes.
    OnApplicationPause(!device.IsActive());
    device.ActiveChanged.Add(*this, [this](bool active) { OnApplicationPause(!active); });
    // Returning here leaves the placard unset, so IsReadyRewarded stays false and requests end as
    // Failed.
    if (GameId.empty()) return Log::Error("Error in initing ads: GameId is null");
    _placard = Boot::Create<AdPlacard>();
    _placard->Ended.Add(this, &RewardedAdsService::OnShowResult);
}

bool RewardedAdsService::IsReadyRewarded() const {
    return !_isPaused && _placard;
}

void RewardedAdsService::ShowForced() {
    Log::Error("YOU TRY SHOW FORCED ADS! THIS NOT VALID!");
}

void RewardedAdsService::ShowRewarded(Callback callback) {
    // Stored before the readiness check, because the refusal path delivers through the same field.
    _rewardedCallback = std::move(callback);
    if (IsReadyRewarded()) {
        Log::Info("RewardedAdsService: showing {}", VideoNameRewarded);
        return _placard->Show();
    }
    if (_isPaused) {
        Log::Error("CANT SEE ADS BECAUSE APP IS PAUSED");
    } else {
        Log::Warning("RewardedAdsService: {} is not ready", VideoNameRewarded);
    }
    Deliver(AdShowResult::Failed);
}

void RewardedAdsService::OnShowResult(AdShowResult result) {
    Log::Write(result == AdShowResult::Finished ? Log::Level::Info : Log::Level::Warning,
               "RewardedAdsService: " + EnumName(result));
    Deliver(result);
}

void RewardedAdsService::Deliver(AdShowResult result) {
    // Empties the field before the call, so a callback may request another video without its new
    // callback being wiped afterwards.
    if (const auto callback = std::exchange(_rewardedCallback, nullptr)) callback(result);
}

}  // namespace Quorvane
