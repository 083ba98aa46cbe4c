/*
 * Keeps a toggle's state, its two content nodes and its listeners in step, and lets a group hold
 * at most one toggle on. `Set` applies the group's rules, while `Store` just writes the state and
 * announces it.
 */
#include "platform/widgets/Toggle.h"

namespace Platform {

ToggleGroup* Toggle::Group() const {
    return _group.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group) std::erase(_group->_toggles, this);
    _group = group;
    if (!group) return;
    group->_toggles.emplace_back(this);
    if (_isOn) group->SwitchOffAllBut(this, true);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (CanAct()) SetIsOn(!_isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn || (!on && _group && !_group->allowSwitchOff && GetNode().IsActiveInTree())) return;
    // Set before the others go off, because `SwitchOffAllBut` gives up once the kept toggle is not
    // on.
    _isOn = on;
    if (on && _group) _group->SwitchOffAllBut(this, notify);
    // A listener of the one that went off may have chosen yet another.
    if (_isOn == on) Store(on, notify);
}

void Toggle::Store(bool on, bool notify) {
    _isOn = on;
    ShowContent();
    if (notify) ValueChanged.Raise(on);
}

void Toggle::ShowContent() {
    if (onContent) onContent->SetActive(_isOn);
    if (offContent) offContent->SetActive(!_isOn);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& toggle : _toggles) {
        if (toggle && toggle->IsOn()) return &*toggle;
    }
    return nullptr;
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    std::erase_if(_toggles, [](const Ref<Toggle>& toggle) { return !toggle; });
    // Walks a copy, since listeners may join or leave the group meanwhile. Calling `Store` gets
    // past the refusal in `Set` to switch the last one off.
    for (const auto& toggle : std::vector(_toggles)) {
        if (kept && !kept->IsOn()) return;
        if (toggle && &*toggle != kept && toggle->IsOn()) toggle->Store(false, notify);
    }
}

}  // namespace Platform
