/*
 * Adjusts the tint by the first state that applies: not interactable comes before pressed, and
 * pressed before hovered.
 */
#include "platform/widgets/Selectable.h"

namespace Platform {

void Selectable::Affect(WidgetState& state) const {
    if (!showsState) return;
    if (!_interactable) {
        state.grey = true;
        state.tint = state.tint.Scaled(0.7f);
    } else if (_pressed) {
        state.tint = state.tint.Scaled(0.82f);
    } else if (_hovered) {
        state.tint = state.tint.Scaled(1.15f);
    }
}

}  // namespace Platform
