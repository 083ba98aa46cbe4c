#pragma once

#include "core/Game.h"

namespace Quorvane {

/// Switches a widget's node on or off. A widget that the layout left out is ignored.
template <class T>
void SetVisible(const Ref<T>& widget, bool visible) {
    if (!widget) return;
    if constexpr (std::is_same_v<T, Node>) {
        widget->SetActive(visible);
    } else {
        widget->GetNode().SetActive(visible);
    }
}

}  // namespace Quorvane
