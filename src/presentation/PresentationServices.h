#pragma once

#include "core/CoreServices.h"

namespace Quorvane {

class AudioManager;
class MapMenu;
class MenuCamera;
class ViewData;

/// What the wiring keeps for the presentation: the port's scene while it is loaded.
struct PresentationState {
    Ref<Quorvane::MapMenu> mapMenu;
};

/// The services that show and sound the game: the views of the ships, the port's camera and scene, and the sound.
struct PresentationServices {
    static Quorvane::MenuCamera& MenuCamera() { return CoreServices::Require<Quorvane::MenuCamera>(); }
    static Quorvane::ViewData& ViewData() { return CoreServices::Require<Quorvane::ViewData>(); }
    static Quorvane::AudioManager& AudioManager() { return CoreServices::Require<Quorvane::AudioManager>(); }

    /// The port's scene; null while it is not loaded.
    static Quorvane::MapMenu* MapMenu() { return CoreServices::Require<PresentationState>().mapMenu.Get(); }
    static bool IsMapMenu() { return MapMenu() != nullptr; }
};

}  // namespace Quorvane
