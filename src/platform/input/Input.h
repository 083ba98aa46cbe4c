#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "platform/input/Key.h"
#include "platform/scene/System.h"

union SDL_Event;

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended };
enum class MouseButton { Left, Right, Middle };

/// One finger, or the mouse while its left button is held. Positions are window pixels from the bottom left corner.
struct Touch {
    static constexpr int MouseId = -1;

    int Id = MouseId;
    Vec2 Position{};
    Vec2 Delta{};  // Since the previous frame.
    TouchPhase Phase = TouchPhase::Began;
};

/// What the player did since the previous frame; the answers stay the same for a whole frame. A press and its release
/// never share a frame, so even the quickest tap is seen as one frame of Began and one of Ended. Closing the window
/// asks the engine to quit.
class Input : public System {
public:
    using System::System;

    const std::vector<Touch>& Touches() const { return _touches; }

    Vec2 MousePosition() const { return _mousePosition; }
    Vec2 MouseDelta() const { return _mouseDelta; }
    bool IsMouseHeld(MouseButton button) const { return StateOf(_mouseButtons, button).held; }
    bool WasMousePressed(MouseButton button) const { return StateOf(_mouseButtons, button).pressed; }
    /// Notches turned in this frame, positive away from the player.
    float Wheel() const { return _wheel; }

    bool IsKeyHeld(Key key) const { return StateOf(_keys, key).held; }
    bool WasKeyPressed(Key key) const { return StateOf(_keys, key).pressed; }
    bool WasKeyReleased(Key key) const { return StateOf(_keys, key).released; }
    /// Pressed, or repeated by being held down: what a text field wants of Backspace and the arrows.
    bool WasKeyTyped(Key key) const { return StateOf(_keys, key).typed; }
    /// The characters typed in this frame, as UTF-8.
    const std::string& TypedText() const { return _typedText; }

    /// Virtual axes and buttons, which on-screen controls set. An axis changes at once and keeps its value. A button
    /// changes with the next frame, so that every reader sees the press once, whenever in the frame it runs.
    float Axis(std::string_view name) const { return StateOf(_axes, name); }
    void SetAxis(std::string_view name, float value);
    bool IsButtonHeld(std::string_view name) const { return StateOf(_buttons, name).held; }
    bool WasButtonPressed(std::string_view name) const { return StateOf(_buttons, name).pressed; }
    bool WasButtonReleased(std::string_view name) const { return StateOf(_buttons, name).released; }
    void SetButton(std::string_view name, bool held);
    /// Lets a key press and release a virtual button.
    void BindKey(Key key, std::string_view button);

    /// What the window's events become. Scripts and tests call these too; they take effect with the next frame.
    void InjectMouseMove(Vec2 position);
    void InjectMouseButton(MouseButton button, bool held);
    void InjectTouch(int id, Vec2 position, TouchPhase phase);
    void InjectWheel(float notches);
    void InjectKey(Key key, bool held);
    void InjectText(std::string text);
    /// Lets go of every key and mouse button, as their own releases would. The window calls it on losing the keyboard's
    /// focus, after which those releases go to another window; a key kept down counts again once it is pressed anew.
    void InjectFocusLost();
    /// Whether something injected has yet to take effect.
    bool HasPendingEvents() const { return !_pending.empty(); }

private:
    struct ButtonState {
        bool held = false;
        bool pressed = false;
        bool released = false;
        bool typed = false;

        /// False when the button has already changed in this frame.
        bool TrySet(bool down);
    };

    /// Applies one event, or answers false when it must wait for the next frame.
    using PendingEvent = std::function<bool()>;

    template <class Map, class Name>
    static typename Map::mapped_type StateOf(const Map& states, const Name& name) {
        const auto found = states.find(name);
        return found == states.end() ? typename Map::mapped_type{} : found->second;
    }

    void OnInput() override;
    void ForgetLastFrame();
    void PollWindow();
    void Translate(const SDL_Event& event);
    bool ApplyTouch(int id, Vec2 position, TouchPhase phase);
    bool ApplyKey(Key key, bool held);
    bool ApplyMouseButton(MouseButton button, bool held);
    bool ReleaseHeld();

    std::deque<PendingEvent> _pending;
    std::vector<Touch> _touches;
    std::map<MouseButton, ButtonState> _mouseButtons;
    std::map<Key, ButtonState> _keys;
    std::map<std::string, ButtonState, std::less<>> _buttons;
    std::map<std::string, float, std::less<>> _axes;
    std::map<Key, std::string> _keyBindings;
    Vec2 _mousePosition{};
    Vec2 _mouseDelta{};
    float _wheel = 0;
    std::string _typedText;
};

}  // namespace Platform
