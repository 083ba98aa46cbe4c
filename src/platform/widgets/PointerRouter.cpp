/*
 * Turns touches, mouse movement and the wheel into handler calls on nodes. A gesture is kept for
 * each touch id from press to release; Press fixes its press and drag targets, Move may turn it
 * into a drag, and Release ends it with a click or the end of the drag. Hover and wheel events
 * need no gesture and look for their node under the mouse.
 */
#include "platform/widgets/PointerRouter.h"

#include <vector>

#include "base/Log.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Widgets.h"

namespace Platform {
namespace {

/// In canvas units.
constexpr float DragThreshold = 12;

template <class Handler>
std::vector<Handler*> HandlersOn(const Node& node) {
    std::vector<Handler*> handlers;
    for (const auto& component : node.Components()) {
        auto* handler = dynamic_cast<Handler*>(&*component);
        if (handler && component->IsComponentEnabled()) handlers.push_back(handler);
    }
    return handlers;
}

template <class Handler>
Node* NearestWith(Node* node) {
    while (node && HandlersOn<Handler>(*node).empty()) node = node->Parent();
    return node;
}

/// Reaches a node that was hidden meanwhile too: a control that never heard of the release would stay held.
template <class Handler, class Parameter, class Argument>
void Send(const Ref<Node>& node, void (Handler::*method)(Parameter), const Argument& argument) {
    if (!node) return;
    for (Handler* handler : HandlersOn<Handler>(*node)) {
        Guarded("pointer event", [&] { (handler->*method)(argument); });
    }
}

}  // namespace

void PointerRouter::Route(const Input& input) {
    for (const Touch& touch : input.Touches()) {
        Gesture& gesture = _gestures[touch.Id];
        // Starts afresh, so that a reused id inherits no targets or drag from an earlier touch.
        if (touch.Phase == TouchPhase::Began) gesture = {.pressPosition = touch.Position};
        const PointerEvent event{touch.Id, touch.Position, touch.Delta, gesture.pressPosition};

        if (touch.Phase == TouchPhase::Began) {
            Press(gesture, event);
        } else if (touch.Delta != Vec2()) {
            Move(gesture, event);
        }
        // Tested apart from the movement, so a touch that moves in its last frame still delivers
        // that drag first. The gesture leaves the map before the handlers hear of the release.
        if (touch.Phase == TouchPhase::Ended) Release(_gestures.extract(touch.Id).mapped(), event);
    }
    if (input.MouseDelta() != Vec2()) Hover(input.MousePosition());
    if (input.Wheel() != 0) {
        Send(NearestWith<IWheelHandler>(_widgets.HitTest(input.MousePosition())), &IWheelHandler::OnWheel,
             input.Wheel());
    }
}

void PointerRouter::Press(Gesture& gesture, const PointerEvent& event) {
    Node* hit = _widgets.HitTest(event.position);
    // One hit can give two targets: with a button inside a scrolling list, the button is pressed
    // and the list is ready to be dragged.
    gesture.pressed = NearestWith<IPressHandler>(hit);
    gesture.dragged = NearestWith<IDragHandler>(hit);
    Send(gesture.pressed, &IPressHandler::OnPointerDown, event);
}

void PointerRouter::Move(Gesture& gesture, const PointerEvent& event) {
    if (!gesture.dragged || !gesture.dragged->IsActiveInTree()) return;
    if (!gesture.dragging) {
        // Scaled to pixels, as positions are: at a canvas scale of 2 the pointer has to move 24
        // pixels from where it was pressed.
        const float threshold = DragThreshold * Canvas::ScaleFor(_widgets.ScreenSize());
        if (glm::distance(event.position, event.pressPosition) < threshold) return;
        gesture.dragging = true;
        // Clearing `pressed` sends its release just once. A node that handles both keeps the press
        // and hears OnPointerUp at the end.
        if (gesture.pressed != gesture.dragged)
            Send(std::exchange(gesture.pressed, {}), &IPressHandler::OnPointerUp, event);
        Send(gesture.dragged, &IDragHandler::OnBeginDrag, event);
    }
    Send(gesture.dragged, &IDragHandler::OnDrag, event);
}

void PointerRouter::Release(const Gesture& gesture, const PointerEvent& event) {
    // Worked out before OnPointerUp is sent, since a handler may hide or move the node and so
    // change what the hit test finds.
    const bool clicked = gesture.pressed && !gesture.dragging &&
                         NearestWith<IPressHandler>(_widgets.HitTest(event.position)) == &*gesture.pressed;
    Send(gesture.pressed, &IPressHandler::OnPointerUp, event);
    if (clicked) Send(gesture.pressed, &IPressHandler::OnPointerClick, event);
    if (gesture.dragging) Send(gesture.dragged, &IDragHandler::OnEndDrag, event);
}

void PointerRouter::Hover(Vec2 position) {
    const Ref<Node> hovered = NearestWith<IPressHandler>(_widgets.HitTest(position));
    if (hovered == _hovered) return;
    // The old node hears that the pointer left before the new one hears that it came, and
    // `_hovered` is already up to date in both calls.
    Send(std::exchange(_hovered, hovered), &IPressHandler::OnPointerHover, false);
    Send(hovered, &IPressHandler::OnPointerHover, true);
}

}  // namespace Platform
