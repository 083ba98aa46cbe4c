#pragma once

#include <concepts>
#include <string>

#include "core/Game.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane::Theme {

/// The node that a new widget goes under, however the caller holds it.
class Parent {
public:
    Parent(Node& node) : _node(node) {}
    Parent(const Component& component) : _node(component.GetNode()) {}
    template <class T>
    Parent(const Ref<T>& ref) : Parent(*ref) {}
    /// Windows and lists take children into their `content`.
    template <class Container>
        requires std::same_as<decltype(Container::content), Ref<Node>>
    Parent(const Container& container) : _node(*container.content) {}

    Node& GetNode() const { return _node; }

private:
    Node& _node;
};

/// What the theme's functions answer: a `Ref` to the new widget, with calls that can be chained to place and adjust it.
template <class T, class Self>
class Adjustable : public Ref<T> {
public:
    Adjustable(T& widget) : Ref<T>(widget) {}

    Node& GetNode() const { return Parent(**this).GetNode(); }
    RectTransform& GetRect() const { return RectTransform::Of(GetNode()); }
    /// Adds a component to the same node, and answers that.
    template <class Added>
    Added& With() const {
        return GetNode().template GetOrAdd<Added>();
    }

    Self Named(std::string name) const { return Call(GetNode(), &Node::SetName, std::move(name)); }
    Self Hidden() const { return Call(GetNode(), &Node::SetActive, false); }

    // Size. Without one, a text or a container is as large as its content.
    Self Size(float width, float height) const { return Call(GetRect(), &RectTransform::SetSize, Vec2(width, height)); }
    Self Width(float width) const { return Call(GetRect(), &RectTransform::SetWidth, width); }
    Self Height(float height) const { return Call(GetRect(), &RectTransform::SetHeight, height); }
    Self MinWidth(float width) const { return Assign(GetRect().minSize.x, width); }
    Self MinHeight(float height) const { return Assign(GetRect().minSize.y, height); }
    Self MaxWidth(float width) const { return Assign(GetRect().maxWidth, width); }

    // In a row or a column.
    /// Shares the spare room along the line.
    Self Flex(float weight = 1) const { return Assign(GetRect().flex, weight); }
    /// Takes all the room across the line.
    Self Fill() const { return Assign(GetRect().fill, true); }
    Self AlignSelf(Align align) const { return Assign(GetRect().alignSelf, align); }

    // Anywhere else; these also take a widget out of its parent's layout.
    Self At(Vec2 anchor, Vec2 offset = {}) const { return Call(GetRect(), &RectTransform::Pin, anchor, offset); }
    Self Stretch(Insets margin = {}) const { return Call(GetRect(), &RectTransform::Stretch, margin); }
    Self Rotated(float degrees) const { return Call(GetRect(), &RectTransform::SetAngle, degrees); }

    // For containers.
    Self Pad(Insets padding) const { return Assign(Part<Layout>().padding, padding); }
    Self Gap(float spacing) const { return Assign(Part<LineLayout>().spacing, spacing); }
    /// Where the children lie along the line.
    Self Justify(Align align) const { return Assign(Part<LineLayout>().justify, align); }
    /// Where they lie across it. They are no longer stretched.
    Self AlignItems(Align align) const {
        Part<LineLayout>().align = align;
        return Assign(Part<LineLayout>().stretch, false);
    }
    Self StretchItems() const { return Assign(Part<LineLayout>().stretch, true); }
    Self Background(Sprite sprite) const { return Call(With<Image>(), &Image::SetSprite, std::move(sprite)); }

    // For texts, images and containers with a background.
    Self Tint(Color color) const { return Call(Part<Graphic>(), &Graphic::SetColor, color); }
    Self BlocksPointer(bool blocks = true) const { return Assign(With<Image>().raycastTarget, blocks); }

    // For texts.
    /// Shows this as it stands, in a text that was made without a key.
    Self Showing(std::string text) const { return Call(Part<Text>(), &Text::SetText, std::move(text)); }
    Self Left() const { return Assign(Part<Text>().style.align, Align::Start); }
    Self Centered() const { return Assign(Part<Text>().style.align, Align::Center); }
    Self Right() const { return Assign(Part<Text>().style.align, Align::End); }
    Self FontSize(float size) const { return Assign(Part<Text>().style.size, size); }
    Self Bold() const { return Assign(Part<Text>().style.bold, true); }
    Self Wrapped(bool wrap = true) const { return Assign(Part<Text>().style.wrap, wrap); }
    /// For text that lies over the scene.
    Self Outlined() const { return Assign(Part<Text>().style.outline, true); }
    /// For what players wrote: tags are shown, not obeyed.
    Self WithoutMarkup() const { return Assign(Part<Text>().style.markup, false); }

private:
    template <class Needed>
    Needed& Part() const {
        return GetNode().template Require<Needed>();
    }
    Self Assign(auto& field, auto value) const {
        field = value;
        return static_cast<const Self&>(*this);
    }
    Self Call(auto& object, auto method, auto... arguments) const {
        (object.*method)(std::move(arguments)...);
        return static_cast<const Self&>(*this);
    }
};

template <class T>
struct Made : Adjustable<T, Made<T>> {
    using Adjustable<T, Made>::Adjustable;
};

}  // namespace Quorvane::Theme
