#include "platform/render/FailureWindow.h"

#include <SDL.h>

namespace Platform {

void ShowFailure(const std::string& title, const std::string& message) {
    // SDL sets its video up for the box by itself. Without a desktop it fails, and the terminal has to do.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace Platform
