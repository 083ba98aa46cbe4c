#pragma once

#include <string>

#include "core/AppSettings.h"
#include "core/Game.h"

namespace Quorvane {

/// What the game keeps for the whole run about where and how it runs. The wiring holds it and hands it in; the layers
/// read it through `CoreServices`.
struct AppState {
    /// The folder of `assets/` that holds the string tables.
    std::string localization = "strings";
    Quorvane::AppSettings appSettings;
    Quorvane::DebugSettings debugSettings;
    std::string battleSystemPrefabPath = "BattleSystem";

    /// The highest rank among the player's ships, and the player's battle group or -1. Set by `GoToBattle`.
    int mathmakerGroup = 1;
    int battleGroup = -1;

    /// The address of the backend that answered, ending with "/"; empty until one has.
    std::string backendServer;
    /// A parent for objects that have none for the moment; made when first asked for.
    Ref<Node> temp;
};

}  // namespace Quorvane
