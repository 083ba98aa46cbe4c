#include "platform/render/WindowSize.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace Platform {

glm::ivec2 WindowPixels(SDL_Window* window) {
    glm::ivec2 size{};
    if (!window) return size;
    SDL_GetWindowSizeInPixels(window, &size.x, &size.y);
    // SDL takes a full screen window to be as large as the screen from the moment it asks for it.
    if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN)) return size;
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return size;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(system.info.x11.display, system.info.x11.window, &attributes))
        size = {attributes.width, attributes.height};
    return size;
}

}  // namespace Platform
