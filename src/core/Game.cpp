/*
 * Keeps the one running engine in a file-wide pointer, which the constructor sets, the destructor
 * clears and Host reads.
 */
#include "core/Game.h"

namespace Quorvane {
namespace {

Engine* host = nullptr;

}  // namespace

Engine& Host() {
    if (!host) throw std::logic_error("The game is not running");
    return *host;
}

GameEngine::GameEngine(EngineOptions options) : Engine(std::move(options)) {
    if (host) throw std::logic_error("The game is already running");
    host = this;
}

GameEngine::~GameEngine() {
    // The nodes go first, while Host still answers, since it throws once the pointer is cleared.
    DestroyAllNodes();
    host = nullptr;
}

}  // namespace Quorvane
