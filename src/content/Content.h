#pragma once

#include "core/Game.h"

namespace Quorvane {

/// Registers every template, map and generated picture of the game. Nothing is built until it is asked for.
void RegisterContent(Engine& engine);

}  // namespace Quorvane
