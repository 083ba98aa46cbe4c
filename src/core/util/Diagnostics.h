#pragma once

#include <string>

#include "core/Game.h"

// Aids for developers, to be put into a scene or a flow while chasing a fault.
namespace Quorvane {

/// A stopwatch for start-up.
class StartWatcher {
public:
    /// "1.25sec (+0.5)": the real time since the start, and since the previous call.
    std::string GetTimeSinceStart();

private:
    float _lastTime = 0;
};

/// In a build with assertions, each press of Escape switches off the next thing: the node's collider, its renderer, the
/// node.
class DebugScript final : public Component {
private:
    void OnFrame() override;
};

/// Logs its node being switched on and off.
class EnableDisableLog final : public Component {
private:
    void OnEnable() override { Log::Error("Enabled {}", GetNode().Name()); }
    void OnDisable() override { Log::Error("Disabled {}", GetNode().Name()); }
};

/// Loads another scene in place of its own.
class SceneRedirector final : public Component {
public:
    std::string scene;

private:
    void OnStart() override;
};

}  // namespace Quorvane
