#pragma once

namespace Platform {
class Engine;
}

namespace Quorvane {

class ViewData;

/// Registers everything of the 3D world: ships, maps, effects, and the pictures made from them.
void RegisterWorld(Platform::Engine& engine);

/// Gives the registry its guns, shot, effects and flags.
void FillViewAssets(ViewData& viewData);

}  // namespace Quorvane
