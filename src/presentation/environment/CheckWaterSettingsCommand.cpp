/*
 * Weighs the video memory, the stored water and the player's group setting, and applies a graphics
 * level together with a water type. A stored water is left alone, except lux water that the group
 * does not allow. Only the FpsMeter group gets the top pair, and a routine then measures the frame
 * rate and steps down in up to two stages.
 */
#include "presentation/environment/CheckWaterSettingsCommand.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/PlayerFeatureGroups.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/settings/Settings.h"
#include "platform/device/Device.h"

namespace Quorvane {
namespace {

using Models::LuxWaterFeatureType;

constexpr int LittleVideoMemoryMb = 512;

void Apply(int graphicsLevel, WaterType water) {
    CoreServices::SetGraphicsLevel(graphicsLevel);
    CoreServices::SetWaterType(water);
}

// Averages the rates of the single frames, not frames over time: frames of 10 and 30 ms give (100
// + 33.3) / 2, so 66 and not 50. The first wait leaves out the frame in which the settings were
// changed. The caller's fps must outlive the routine.
Routine MeasureFps(double seconds, int* fps) {
    co_await Wait::NextFrame();
    const FrameTime& time = Host().Time();
    const double end = time.now + seconds;
    int frames = 0;
    double sum = 0;
    for (; time.now < end; ++frames) {
        co_await Wait::NextFrame();
        sum += 1.0 / time.delta;
    }
    *fps = frames > 0 ? Math::TruncateToInt(sum / frames) : 0;
}

// Takes a copy of the needs, since it runs on after DoCommand has returned. The second measurement
// judges level 1 and may lower only the water.
Routine StepDownWhileSlow(Models::LuxWaterSettings needs) {
    int fps = 0;
    co_await MeasureFps(needs.FpsCheckTime, &fps);
    if (fps >= needs.MinFpsForBestQuality) co_return;
    CoreServices::SetGraphicsLevel(1);
    co_await MeasureFps(needs.FpsCheckTime, &fps);
    if (fps < needs.MinFpsForGoodQuality) CoreServices::SetWaterType(WaterType::Good);
}

// 512 MB still gets the simple water, 513 the good one.
void ChooseGoodWater(int videoMemory) {
    videoMemory <= LittleVideoMemoryMb ? Apply(0, WaterType::Simple) : Apply(1, WaterType::Good);
}

void ChooseBestWater(int videoMemory, LuxWaterFeatureType group, const Models::LuxWaterSettings& needs) {
    if (videoMemory < needs.MinVRamForGoodWater) return Apply(0, WaterType::Simple);
    if (group != LuxWaterFeatureType::FpsMeter) return Apply(1, WaterType::Good);
    Apply(2, WaterType::Lux);
    Boot::StartCoRoutine(StepDownWhileSlow(needs));
}

}  // namespace

void CheckWaterSettingsCommand::DoCommand() {
    const int videoMemory = Host().Get<Device>().VideoMemoryMb();
    const auto water = static_cast<WaterType>(Settings::Inst().WaterType.Int());
    const auto found = BackendServices::Backend().PlayerGroups().GetSetting<Models::LuxWaterFeatureSetting>(
        Models::FeatureType::LuxWater);
    const Models::LuxWaterFeatureSetting setting = found ? *found : Models::LuxWaterFeatureSetting();
    Log::Info("CheckWaterSettingsCommand vRam:{}, waterGroupSetting ={}", videoMemory, Json::Serialize(setting));

    const auto& needs = BackendServices::CommonData().LuxWaterSettings;
    const bool mayHaveLux = setting.LuxSettingsType != LuxWaterFeatureType::None;
    // With no water stored and no needs in the common data, even a group that may have lux falls
    // through to ChooseGoodWater.
    if (water == WaterType::None && mayHaveLux && needs) {
        ChooseBestWater(videoMemory, setting.LuxSettingsType, *needs);
    } else if (water == WaterType::None || (water == WaterType::Lux && !mayHaveLux)) {
        ChooseGoodWater(videoMemory);
    }
    OnDoneCommand();
}

}  // namespace Quorvane
