/*
 * Walks the node trees of the registered canvases into a flat list in painting order, and answers
 * everything from that list: drawing goes through it forwards, hit testing backwards, and
 * `Visible` describes its entries. The list is built anew for each question, so it follows changes
 * to the scene without any invalidation. State such as clip, tint and placement is gathered on the
 * way down.
 */
#include "platform/widgets/Widgets.h"

#include <algorithm>

#include "platform/render/Display.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/Painter.h"
#include "platform/widgets/PointerRouter.h"
#include "platform/widgets/Text.h"

namespace Platform {
namespace {

// `Visible` and `Draw` skip what is fainter than this. `HitTest` does not look at alpha, so a
// faded widget still takes the pointer unless its state says otherwise.
constexpr float Invisible = 0.004f;

bool HandlesPointer(const Component& component) {
    return dynamic_cast<const IPressHandler*>(&component) || dynamic_cast<const IDragHandler*>(&component) ||
           dynamic_cast<const IWheelHandler*>(&component);
}

Rect VisiblePartOf(const WidgetState& state) {
    return state.toScreen.BoundsOf(state.rect).Intersection(state.clip);
}

}  // namespace

Widgets::Widgets(Engine& engine)
    : System(engine),
      _router(std::make_unique<PointerRouter>(*this)),
      _painter(std::make_unique<Painter>(engine.Get<Fonts>())) {
    engine.Get<Input>();
    engine.Get<Display>().DrawOverlay.Add(this, &Widgets::Draw);
}

// Defined here because the header merely declares `PointerRouter` and `Painter`, and deleting them
// needs the full types.
Widgets::~Widgets() = default;

void Widgets::OnUIEvents() {
    _router->Route(GetEngine().Get<Input>());
}

Vec2 Widgets::ScreenSize() const {
    return Vec2(GetEngine().Get<Display>().Size());
}

void Widgets::Add(Canvas& canvas) {
    // Among canvases of equal order the newcomer goes last, and so in front. The order is read
    // just here; the list is not sorted again later.
    _canvases.insert(std::ranges::upper_bound(_canvases, canvas.sortOrder, {}, &Canvas::sortOrder), &canvas);
}

void Widgets::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

std::vector<VisibleWidget> Widgets::Visible() {
    std::vector<VisibleWidget> visible;
    for (const auto& [node, graphic, isControl, state] : Collect()) {
        // A control may have no graphic, and is listed even if its graphic is transparent. An
        // entry that is no control does have a graphic.
        const float alpha = state.tint.a * (isControl ? 1 : graphic->GetColor().a);
        if (alpha < Invisible) continue;
        auto* text = dynamic_cast<Text*>(graphic);
        visible.push_back({node, node->Path(), text ? text->PlainText() : "", VisiblePartOf(state), isControl,
                           text && text->IsTruncated()});
    }
    return visible;
}

Node* Widgets::HitTest(Vec2 position) {
    const auto shown = Collect();
    const auto hit = std::find_if(shown.rbegin(), shown.rend(), [&](const Shown& widget) {
        const auto& state = widget.state;
        if (!state.takesPointer || !(widget.isControl || widget.graphic->raycastTarget)) return false;
        // The rectangle is tested in the widget's own space and the clip in window pixels, hence
        // the two forms of the point.
        const Vec2 local = state.toScreen.Undo(position);
        return state.clip.Contains(position) && state.rect.Contains(local) &&
               (!widget.graphic || widget.graphic->IsSolidAt((local - state.rect.Min()) / state.rect.Size()));
    });
    return hit == shown.rend() ? nullptr : hit->node;
}

bool Widgets::Reaches(const Node& node, Vec2 position) {
    const Node* hit = HitTest(position);
    return hit && (hit->IsUnder(node) || node.IsUnder(*hit));
}

std::vector<Widgets::Shown> Widgets::Collect() {
    std::vector<Shown> shown;
    for (const Canvas* canvas : _canvases) {
        RectTransform& root = canvas->GetRect();
        Collect(root, {.toScreen = Canvas::LayOutRoot(root), .clip = Rect::FromCorners({}, ScreenSize())}, shown);
    }
    return shown;
}

// `state` is a copy: what a node changes reaches its children but not its siblings.
void Widgets::Collect(RectTransform& rect, WidgetState state, std::vector<Shown>& shown) {
    Node& node = rect.GetNode();
    state.rect = rect.FramedRect();
    Graphic* graphic = nullptr;
    bool isControl = false;
    for (const auto& component : node.Components()) {
        if (&*component == &rect || !component->IsComponentEnabled()) continue;
        isControl |= HandlesPointer(*component);
        auto* widget = dynamic_cast<Widget*>(&*component);
        // Comes after `state.rect` is set, since a mask reads it. The entry is stored after the
        // loop, so a group or mask also acts on the graphic of its own node, whatever their order.
        if (widget) widget->Affect(state);
        if (!graphic) graphic = dynamic_cast<Graphic*>(widget);
    }
    // A node that is clipped away is left out, but its children are still visited, as they may lie
    // outside its rectangle.
    if ((graphic || isControl) && !VisiblePartOf(state).Empty()) shown.push_back({&node, graphic, isControl, state});

    const bool hasLayout = Layout::Of(node);
    // Kept aside because the loop overwrites `state.toScreen`; otherwise each child would be
    // placed relative to the one before.
    const Placement toScreen = state.toScreen;
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node* child = &node.Child(i);
        if (!child->IsActive() || child->IsBeingDestroyed() || child->Get<Canvas>()) continue;
        RectTransform& childRect = RectTransform::Of(*child);
        state.toScreen = toScreen * childRect.LayOut(rect, hasLayout);
        Collect(childRect, state, shown);
    }
}

void Widgets::Draw() {
    _painter->Begin(ScreenSize());
    for (auto& [node, graphic, isControl, state] : Collect()) {
        if (!graphic || state.tint.a * graphic->GetColor().a < Invisible) continue;
        // Added to this entry alone, so a grey graphic does not grey its children.
        state.grey |= graphic->grey;
        _painter->SetState(state);
        Guarded("drawing a widget", [&] { graphic->Draw(*_painter, state.rect); });
    }
    _painter->Finish();
}

}  // namespace Platform
