/*
 * Queues every injected event as a function and applies the queue at the start of a frame, so that
 * the state stays put while the frame reads it. Each function returns false when its event would
 * hide an earlier change of the same frame; it then stays at the front and is tried again next
 * frame. Axes bypass the queue.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace Platform {

// A press and a release injected together take two frames: the press sets held and pressed, the
// release is refused, and next frame, with pressed cleared, it goes through. Setting the state it
// already has succeeds and changes nothing.
bool Input::ButtonState::TrySet(bool down) {
    if (down == held) return true;
    if (pressed || released) return false;
    *this = {.held = down, .pressed = down, .released = !down, .typed = down};
    return true;
}

// The flags are cleared first, or they would refuse the waiting events. The first refusal ends the
// loop, so later events wait too and the order is kept.
void Input::OnInput() {
    ForgetLastFrame();
    PollWindow();
    while (!_pending.empty() && _pending.front()()) _pending.pop_front();
}

void Input::ForgetLastFrame() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended; });
    for (Touch& touch : _touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
    }
    const auto settle = [](auto& states) {
        for (auto& [name, state] : states) state = {.held = state.held};
    };
    settle(_mouseButtons);
    settle(_keys);
    settle(_buttons);
    _mouseDelta = {};
    _wheel = 0;
    _typedText.clear();
}

void Input::SetAxis(std::string_view name, float value) {
    _axes[std::string(name)] = value;
}

void Input::SetButton(std::string_view name, bool held) {
    // The name is copied because the view may no longer be valid when the event is applied.
    _pending.emplace_back([this, name = std::string(name), held] { return _buttons[name].TrySet(held); });
}

void Input::BindKey(Key key, std::string_view button) {
    _keyBindings[key] = button;
}

void Input::InjectMouseMove(Vec2 position) {
    _pending.emplace_back([this, position] {
        // The touch is asked first: if it refuses, the mouse has not moved yet and the retry
        // counts the whole distance once.
        if (IsMouseHeld(MouseButton::Left) && !ApplyTouch(Touch::MouseId, position, TouchPhase::Moved)) return false;
        _mouseDelta += position - _mousePosition;
        _mousePosition = position;
        return true;
    });
}

void Input::InjectMouseButton(MouseButton button, bool held) {
    _pending.emplace_back([=, this] { return ApplyMouseButton(button, held); });
}

void Input::InjectTouch(int id, Vec2 position, TouchPhase phase) {
    _pending.emplace_back([=, this] { return ApplyTouch(id, position, phase); });
}

void Input::InjectWheel(float notches) {
    _pending.emplace_back([this, notches] {
        _wheel += notches;
        return true;
    });
}

void Input::InjectKey(Key key, bool held) {
    _pending.emplace_back([=, this] { return ApplyKey(key, held); });
}

void Input::InjectText(std::string text) {
    _pending.emplace_back([this, text = std::move(text)] {
        _typedText += text;
        return true;
    });
}

void Input::InjectFocusLost() {
    _pending.emplace_back([this] { return ReleaseHeld(); });
}

// An unknown id is taken up only by Began; a stray move or end is dropped and counts as applied.
bool Input::ApplyTouch(int id, Vec2 position, TouchPhase phase) {
    const auto touch = std::ranges::find(_touches, id, &Touch::Id);
    if (touch == _touches.end()) {
        if (phase == TouchPhase::Began) _touches.push_back({.Id = id, .Position = position});
        return true;
    }
    // A touch is reported where it began and where it ended, so whatever follows either waits a frame.
    if (touch->Phase == TouchPhase::Began || touch->Phase == TouchPhase::Ended) return false;

    // Moves within one frame add up: from 10 to 14 and on to 20 gives a delta of 10.
    touch->Delta += position - touch->Position;
    touch->Position = position;
    if (phase == TouchPhase::Ended) {
        touch->Phase = TouchPhase::Ended;
    } else if (touch->Delta != Vec2{}) {
        touch->Phase = TouchPhase::Moved;
    }
    return true;
}

bool Input::ApplyKey(Key key, bool held) {
    ButtonState& state = _keys[key];
    // A press of a key already held is the keyboard's repeat: it sets typed but not pressed.
    if (held && state.held) {
        state.typed = true;
        return true;
    }
    const auto binding = _keyBindings.find(key);
    // If the button refuses, the key is left untouched, so the retry runs the whole event again.
    if (binding != _keyBindings.end() && !_buttons[binding->second].TrySet(held)) return false;
    return state.TrySet(held);
}

bool Input::ApplyMouseButton(MouseButton button, bool held) {
    if (!_mouseButtons[button].TrySet(held)) return false;
    if (button == MouseButton::Left)
        ApplyTouch(Touch::MouseId, _mousePosition, held ? TouchPhase::Began : TouchPhase::Ended);
    return true;
}

// Whatever went down in this frame is let go in the next, so this may take two goes; what is already up is passed by.
bool Input::ReleaseHeld() {
    // The call stands before "&& done" so that every held key and button is tried, even after one
    // has refused.
    bool done = true;
    for (const auto& [key, state] : _keys)
        if (state.held) done = ApplyKey(key, false) && done;
    for (const auto& [button, state] : _mouseButtons)
        if (state.held) done = ApplyMouseButton(button, false) && done;
    return done;
}

}  // namespace Platform
