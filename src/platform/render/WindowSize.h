#pragma once

#include <glm/vec2.hpp>

struct SDL_Window;

namespace Platform {

/// The size in pixels that the window really has. A window manager may refuse a window the whole screen, and SDL
/// then goes on believing that it has it: under X the window itself is asked. Zero when there is no window.
glm::ivec2 WindowPixels(SDL_Window* window);

}  // namespace Platform
