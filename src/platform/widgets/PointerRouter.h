/*
 * Keeps gesture records under integer keys and one hovered node, so that presses and drags can be
 * followed from one Route call to the next.
 */
#pragma once

#include <map>

#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Pointer.h"

namespace Platform {

class Widgets;

/// Turns the frame's touches, mouse movement and wheel into the events of `Pointer.h`.
class PointerRouter {
public:
    explicit PointerRouter(Widgets& widgets) : _widgets(widgets) {}

    void Route(const Input& input);

private:
    struct Gesture {
        Vec2 pressPosition{};
        // Held apart from `dragged`, so one gesture can name two different nodes.
        Ref<Node> pressed;
        Ref<Node> dragged;
        bool dragging = false;
    };

    void Press(Gesture& gesture, const PointerEvent& event);
    void Move(Gesture& gesture, const PointerEvent& event);
    void Release(const Gesture& gesture, const PointerEvent& event);
    void Hover(Vec2 position);

    // Held by reference, so it must outlive this router.
    Widgets& _widgets;
    std::map<int, Gesture> _gestures;
    Ref<Node> _hovered;
};

}  // namespace Platform
