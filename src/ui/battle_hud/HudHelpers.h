#pragma once

#include <vector>

#include "ui/framework/widgets/SetVisible.h"

namespace Quorvane {

class Ship;

/// Switches on the widget of that index, and off the others.
template <class T>
void ShowOnly(const std::vector<Ref<T>>& widgets, int index) {
    for (int i = 0; i < std::ssize(widgets); ++i) SetVisible(widgets[i], i == index);
}

/// Fills a field that the layout left empty with the first such component at or below `root`.
template <class T>
void FindWhenEmpty(Ref<T>& field, const Node& root, Search search = Search::IncludeInactive) {
    if (!field) field = root.FindInChildren<T>(search);
}

/// Every such component at or below `root`, switched on or not, in the tree's order.
template <class T>
std::vector<Ref<T>> CollectUnder(const Node& root) {
    const auto found = root.FindAllInChildren<T>(Search::IncludeInactive);
    return {found.begin(), found.end()};
}

/// The player's ship; null outside a battle.
Ship* OwnShip();

/// Window pixels, and in z the depth, which is negative behind the camera.
Vec3 ProjectToScreen(Vec3 world);

}  // namespace Quorvane
