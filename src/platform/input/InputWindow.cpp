#include <SDL.h>

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/WindowSize.h"
#include "platform/scene/Engine.h"

namespace Platform {
namespace {

static_assert(static_cast<int>(Key::Space) == SDL_SCANCODE_SPACE && static_cast<int>(Key::Up) == SDL_SCANCODE_UP &&
              static_cast<int>(Key::RightAlt) == SDL_SCANCODE_RALT);

/// From fractions of the window, counted from its top left corner, to pixels from the bottom left.
Vec2 FractionToPixels(Uint32 windowId, Vec2 fraction) {
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(WindowPixels(SDL_GetWindowFromID(windowId)));
}

/// The mouse is reported in window units, which are larger than pixels on a dense display.
Vec2 MouseToPixels(Uint32 windowId, int x, int y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    int width = 1;
    int height = 1;
    if (window) SDL_GetWindowSize(window, &width, &height);
    // Where SDL takes a refused full screen for granted, its units are the pixels of the window as it is.
    const glm::ivec2 pixels = WindowPixels(window);
    int pixelWidth = 0;
    int pixelHeight = 0;
    if (window) SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
    if (pixels != glm::ivec2(pixelWidth, pixelHeight)) return Vec2(x, pixels.y - y);
    return FractionToPixels(windowId, Vec2(x, y) / Vec2(width, height));
}

std::optional<MouseButton> ToMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

TouchPhase ToTouchPhase(Uint32 type) {
    if (type == SDL_FINGERDOWN) return TouchPhase::Began;
    return type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
}

void TranslateWindowEvent(Device& device, Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: device.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: device.SetFocused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: device.SetMinimized(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: device.SetMinimized(false); break;
        default: break;
    }
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    const SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
    if (code == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return static_cast<Key>(code);
}

void Input::PollWindow() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
}

void Input::Translate(const SDL_Event& event) {
    // SDL repeats every finger as a mouse, under SDL_TOUCH_MOUSEID; those copies are dropped.
    switch (event.type) {
        case SDL_QUIT: GetEngine().RequestQuit(); break;
        case SDL_WINDOWEVENT:
            // The releases of whatever is held now go to the window that took the focus.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InjectFocusLost();
            TranslateWindowEvent(GetEngine().Get<Device>(), event.window.event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: InjectKey(static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN); break;
        case SDL_TEXTINPUT: InjectText(event.text.text); break;
        case SDL_MOUSEWHEEL: InjectWheel(event.wheel.preciseY); break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                InjectMouseMove(MouseToPixels(event.motion.windowID, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = ToMouseButton(event.button.button);
                button && event.button.which != SDL_TOUCH_MOUSEID) {
                InjectMouseMove(MouseToPixels(event.button.windowID, event.button.x, event.button.y));
                InjectMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
                break;  // A touchpad already moves the mouse.
            InjectTouch(static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32),
                        FractionToPixels(event.tfinger.windowID, {event.tfinger.x, event.tfinger.y}),
                        ToTouchPhase(event.type));
            break;
        default: break;
    }
}

}  // namespace Platform
