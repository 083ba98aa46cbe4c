/*
 * Starts the ambient loop on the scene camera's node when a map loads and stops it there on
 * unload, and shows a map's water first and its static parts and effects 0.1 seconds later.
 */
#include "presentation/environment/MapBase.h"

#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "platform/audio/AudioEngine.h"
#include "presentation/cameras/SceneCamera.h"
#include "presentation/views/ViewData.h"

namespace Quorvane {
namespace {

void PostOnCamera(std::string_view soundEvent) {
    Host().Get<AudioEngine>().PostEvent(soundEvent, Boot::SceneCamera().GetNode());
}

}  // namespace

void MapBase::OnLoad() {
    PostOnCamera("Ambients2d_Loop_Start");
}

void MapBase::OnUnload() {
    PostOnCamera("Ambients2d_Loop_Stop");
    if (auto* views = CoreServices::Find<ViewData>()) views->UnloadAllSkins();
}

void StepByStepLoadMap::OnCreate() {
    if (water) water->SetActive(true);
    Boot::WaitTime(0.1f, *this, [this] { EnableStatic(); });
}

void StepByStepLoadMap::EnableStatic() {
    // A static part that already shows ends the step here, so the effects are left as they are
    // too.
    if (!staticGo || staticGo->IsActiveInTree()) return;
    staticGo->SetActive(true);
    if (FX) FX->SetActive(true);
}

}  // namespace Quorvane
