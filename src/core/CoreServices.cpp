/*
 * Answers questions about the running game by forwarding them to the engine's systems, the stored
 * settings and the shared AppState. Each call goes to its source again, so nothing here can go
 * stale. The two setters write the setting first and raise their message last, so a listener that
 * reads the setting back gets the new value. The touch questions all start from AllTouches.
 */
#include "core/CoreServices.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Version.h"
#include "core/boot/Boot.h"
#include "core/boot/Bootstrapper.h"
#include "core/events/Messages.h"
#include "core/localization/Localization.h"
#include "core/settings/Settings.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Quality.h"

namespace Quorvane {
namespace {

bool AnyTouchIs(TouchPhase phase) {
    // Compares each touch's phase with the one asked for; with no touches the count is 0 and the
    // answer is false.
    return std::ranges::count(CoreServices::AllTouches(), phase, &Touch::Phase) > 0;
}

}  // namespace

AppVersion CoreServices::Version() {
    return AppVersion::FromString(GameVersion);
}

const std::string& CoreServices::RealtimeServer() {
    return Bootstrapper::Instance().roomServer;
}

const std::string& CoreServices::DeviceID() {
    return Host().Get<Device>().Id();
}

std::string CoreServices::StorePage() {
    return Loc("store_link_href");
}

bool CoreServices::OpenStoreAppPage() {
    return Host().Get<Device>().OpenUrl(StorePage());
}

Node& CoreServices::Temp() {
    AppState& state = State();
    if (!state.temp) state.temp = Boot::Transform().AddChild("Temp");
    return *state.temp;
}

int CoreServices::GraphicsLevel() {
    return Settings::Inst().GraphicsLevel.Int();
}

void CoreServices::SetGraphicsLevel(int level) {
    Settings::Inst().GraphicsLevel.SetInt(level);
    // The level is applied before the message goes out, so listeners react to a change that has
    // already been made.
    Host().Get<Quality>().SetLevel(level);
    Messenger::Common().RaiseEvent(QualityChanged{.quality = level});
}

void CoreServices::SetWaterType(WaterType waterType) {
    Log::Info("SetWaterType {}", EnumName(waterType));
    Settings::Inst().WaterType.SetInt(static_cast<int>(waterType));
    Messenger::Common().RaiseEvent(WaterTypeChanged{.waterType = waterType});
}

Vec2 CoreServices::CamRot() {
    const Input& input = Host().Get<Input>();
    // The sensitivity is clamped to 0..1 and mapped to a speed from 0.05 to 0.4, so the lowest
    // setting still turns the camera; 0.5 gives 0.225.
    const float speed = Math::Clamp01(Settings::Inst().Sensitivity.Float()) * 0.35f + 0.05f;
    return Vec2(input.Axis("CamX"), input.Axis("CamY")) * speed;
}

const std::vector<Touch>& CoreServices::AllTouches() {
    return Host().Get<Input>().Touches();
}

int CoreServices::TouchCount() {
    return static_cast<int>(AllTouches().size());
}

bool CoreServices::IsTouchMoved() {
    return AnyTouchIs(TouchPhase::Moved);
}

bool CoreServices::IsTouchStationary() {
    return AnyTouchIs(TouchPhase::Stationary);
}

bool CoreServices::IsTouchEnded() {
    return AnyTouchIs(TouchPhase::Ended);
}

}  // namespace Quorvane
