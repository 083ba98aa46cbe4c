/*
 * Backs three developer aids: one times the gaps between calls, one disables parts of its node
 * step by step, one redirects to another scene.
 */
#include "core/util/Diagnostics.h"

#include "base/Format.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace Quorvane {
namespace {

#ifdef NDEBUG
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

/// False when there is nothing to switch off.
bool SwitchOff(Component* component, std::string_view notice) {
    if (!component || !component->IsComponentEnabled()) return false;
    Log::Error("{}", notice);
    component->SetComponentEnabled(false);
    return true;
}

}  // namespace

std::string StartWatcher::GetTimeSinceStart() {
    const auto now = static_cast<float>(Host().Time().realNow);
    // `exchange` stores the new time and yields the old one: calls at 1.25 and 2 seconds report
    // +1.25 and then +0.75.
    return Format("{0:F2}sec (+{1})", now, now - std::exchange(_lastTime, now));
}

void DebugScript::OnFrame() {
    if (!IsDebugBuild || !GetEngine().Get<Input>().WasKeyPressed(Key::Escape)) return;
    // The `||` stops at the first part that was still enabled, so one press switches off one
    // thing.
    if (SwitchOff(GetNode().Get<Collider>(), "KILL COLLIDER") || SwitchOff(GetNode().Get<Renderer>(), "KILL Renderer"))
        return;
    Log::Error("KILLL GAME OBJECT");
    GetNode().SetActive(false);
}

void SceneRedirector::OnStart() {
    if (!scene.empty()) GetEngine().LoadScene(scene);
}

}  // namespace Quorvane
