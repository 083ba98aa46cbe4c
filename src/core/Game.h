#pragma once

#include "base/Event.h"
#include "base/Log.h"
#include "base/Math.h"
#include "platform/scene/Engine.h"

/// The game. Every header of it starts from this one, and so sees the platform's names.
namespace Quorvane {

using namespace Platform;

/// The engine that the game is running on. Throws when there is none.
Engine& Host();

/// The engine that `Host` answers with while it lives. A process has one at a time.
class GameEngine : public Engine {
public:
    explicit GameEngine(EngineOptions options = {});
    ~GameEngine();
};

}  // namespace Quorvane
