#pragma once

#include "platform/input/Key.h"
#include "ui/battle_hud/controls/HotKey.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

/// What the layouts of the battle's widgets share.
namespace Hud {

/// The width of the health bars, which the bottom row is arranged around.
constexpr float HealthWidth = 460;

/// Lets a key work a control; what it does is for the caller to add.
HotKey& AddKey(Selectable& control, Key key);
/// The key presses and releases the control as a finger would, and clicks it on the way down.
HotKey& BindKey(Selectable& control, Key key);
/// Shows the key's name on the control's lower edge.
Theme::Made<Node> ShowKey(Theme::Parent control, std::string keyName);
/// Both, for a key such as "W" or "Space".
HotKey& Shortcut(Selectable& control, const std::string& keyName);

/// An image that fills clockwise over its parent.
Theme::Made<Image> Radial(Theme::Parent parent, Sprite sprite, Color color);
/// A number that stays readable over the sea.
Theme::Made<Text> Figure(Theme::Parent parent, float size);
/// A bar without a ground, over its parent.
Theme::Made<Image> Fill(Theme::Parent parent, Color color);
/// Makes a template's root a point in its parent's middle, for widgets that are moved about the screen.
Theme::Made<Node> AsPoint(Node& root);
/// Runs `update` in each frame in which the node is shown.
void Follow(Node& node, std::function<void()> update);

}  // namespace Hud

}  // namespace Quorvane
