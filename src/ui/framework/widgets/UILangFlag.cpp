/*
 * Switches a language toggle and shows whichever of two optional contents fits its state.
 */
#include "ui/framework/widgets/UILangFlag.h"

namespace Quorvane {

void UILangFlag::SetOn(bool on) {
    SetIsOn(on);
    UpdateState(IsOn());
}

void UILangFlag::UpdateState(bool on) {
    if (togglableContent) togglableContent->SetActive(on);
    if (untogglableContent) untogglableContent->SetActive(!on);
}

}  // namespace Quorvane
