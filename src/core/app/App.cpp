/*
 * Finds the App component on the boot node and answers through it or through the engine's systems
 * for services, maps, quality and input. The first call to Instance finds the component, stores it
 * and initialises it, so whatever asks first brings the App up. RequireService builds on this: a
 * lookup that misses calls Instance and is then tried again. The setters for quality and water
 * store the value before they raise their message.
 */
#include "core/App.h"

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

Ref<App> instance;

bool AnyTouchIs(TouchPhase phase) {
    return std::ranges::count(App::AllTouches(), phase, &Touch::Phase) > 0;
}

}  // namespace

// Before the engine lets go of everything else, so that the services can still stop their routines.
App::~App() {
    // The table is cleared only while the file's reference is empty, so destroying a second App
    // leaves the services of the current one alone.
    if (auto* services = GetEngine().Find<Services>(); services && !instance) services->Clear();
}

App& App::Instance() {
    if (!instance) {
        instance = Boot::Transform().Get<App>();
        if (!instance) throw std::logic_error("App Component Not Found In Boot");
        // The reference is already stored here, so a call to Instance from within Init returns
        // this App instead of starting Init again. A disabled component is returned without Init.
        if (instance->IsComponentEnabled()) instance->Init();
    }
    return *instance;
}

void App::OnCreate() {
    // Does nothing more if an earlier caller has already brought the App up through Instance.
    Instance();
}

void* App::RequireService(size_t index, std::string_view name) {
    const Services& services = Host().Get<Services>();
    if (void* service = services.Find(index)) return service;
    // Instance may run Init, so the same table is searched once more before the service is
    // reported missing.
    Instance();
    if (void* service = services.Find(index)) return service;
    throw std::logic_error(Format("The service {0} does not exist yet", name));
}

AppVersion App::Version() {
    return AppVersion::FromString(GameVersion);
}

const std::string& App::RealtimeServer() {
    return Bootstrapper::Instance().roomServer;
}

const std::string& App::DeviceID() {
    return Host().Get<Device>().Id();
}

void App::OpenStoreAppPage() {
    Host().Get<Device>().OpenUrl(Loc("store_link_href"));
}

Node& App::Temp() {
    App& app = Instance();
    if (!app._temp) app._temp = app.GetNode().AddChild("Temp");
    return *app._temp;
}

void App::SetMapMenu(Ref<Quorvane::MapMenu> map, bool activateGC) {
    // Both references are dropped first, so a menu map and a battle map are not held together
    // after a change.
    ResetMaps();
    _mapMenu = map;
    if (activateGC) ReleaseUnusedAssets();
}

void App::SetMapBattle(Ref<Quorvane::MapBattle> map, bool activateGC) {
    ResetMaps();
    _mapBattle = map;
    if (activateGC) ReleaseUnusedAssets();
}

void App::ResetMaps() {
    _mapMenu = nullptr;
    _mapBattle = nullptr;
}

void App::ReleaseUnusedAssets() {
    // The release runs after one end of frame, not inside the call that changed the map. The App
    // is passed as the owner whose lifetime guards the callback.
    Boot::WaitFrames(1, *this, [] { Bootstrapper::ResourcesManager().Release(); });
}

int App::GraphicsLevel() {
    return Settings::Inst().GraphicsLevel.Int();
}

void App::SetGraphicsLevel(int level) {
    Settings::Inst().GraphicsLevel.SetInt(level);
    Host().Get<Quality>().SetLevel(level);
    Messenger::Common().RaiseEvent(QualityChanged{.quality = level});
}

void App::SetWaterType(WaterType waterType) {
    Log::Info("SetWaterType {}", EnumName(waterType));
    // Stored as the enum's number: Good is kept as 2, so reordering WaterType would change what a
    // stored value means.
    Settings::Inst().WaterType.SetInt(static_cast<int>(waterType));
    Messenger::Common().RaiseEvent(WaterTypeChanged{.waterType = waterType});
}

Vec2 App::CamRot() {
    const Input& input = Host().Get<Input>();
    // A sensitivity of 0 gives 0.05 and 1 gives 0.4; anything outside that range is clamped first,
    // so 3 also gives 0.4.
    const float speed = Math::Clamp01(Settings::Inst().Sensitivity.Float()) * 0.35f + 0.05f;
    return Vec2(input.Axis("CamX"), input.Axis("CamY")) * speed;
}

const std::vector<Touch>& App::AllTouches() {
    return Host().Get<Input>().Touches();
}

int App::TouchCount() {
    return static_cast<int>(AllTouches().size());
}

bool App::IsTouchMoved() {
    return AnyTouchIs(TouchPhase::Moved);
}

bool App::IsTouchStationary() {
    return AnyTouchIs(TouchPhase::Stationary);
}

bool App::IsTouchEnded() {
    return AnyTouchIs(TouchPhase::Ended);
}

}  // namespace Quorvane
