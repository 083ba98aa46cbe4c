#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/RectTransform.h"

/// Runs frames until everything injected has been seen.
inline void DeliverInput(Platform::Engine& engine) {
    do {
        engine.RunFrame(1.0 / 60);
    } while (engine.Get<Platform::Input>().HasPendingEvents());
}

/// Presses the mouse at one point of the window and releases it at another.
inline void Drag(Platform::Engine& engine, Vec2 from, Vec2 to) {
    auto& input = engine.Get<Platform::Input>();
    input.InjectMouseMove(from);
    input.InjectMouseButton(Platform::MouseButton::Left, true);
    DeliverInput(engine);
    input.InjectMouseMove(to);
    DeliverInput(engine);
    input.InjectMouseButton(Platform::MouseButton::Left, false);
    DeliverInput(engine);
}

inline Vec2 MiddleOf(const Platform::Component& widget) {
    return Platform::RectTransform::Of(widget.GetNode()).ScreenRect().Center();
}

/// A real click on the middle of a widget: whatever covers it gets the click instead.
inline void Tap(const Platform::Component& widget) {
    Drag(widget.GetEngine(), MiddleOf(widget), MiddleOf(widget));
}
