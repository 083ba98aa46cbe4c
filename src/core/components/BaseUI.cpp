/*
 * Switches a panel between shown and hidden, and calls the hooks only on a real change.
 */
#include "core/components/BaseUI.h"

namespace Quorvane {

void BaseUI::Spawn(TypedPool* pool) {
    SetEnabled(false);
    _showed = false;
    BaseObj::Spawn(pool);
}

void BaseUI::SetShow(bool show) {
    // The flag changes before the hooks run, so a SetShow inside one sees the new state.
    if (std::exchange(_showed, show) == show) return;
    show ? ShowImpl() : HideImpl();
}

void BaseUI::ShowImpl() {
    SetEnabled(true);
    OnShow();
}

void BaseUI::HideImpl() {
    OnHide();
    // OnHide may have shown the panel again.
    if (!_showed) SetEnabled(false);
}

}  // namespace Quorvane
