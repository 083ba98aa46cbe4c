/*
 * Keeps one map from a key, an enumeration value with an id, to a bound control, and puts one
 * closure for each binding on that control's event. A press runs the closure through the time
 * gate, the predicate and the `BeforeClick` handlers before it reaches the action. The plain form
 * of `Bind` wraps its action and hands over to the keyed form. All bindings share one time of last
 * click.
 */
#include "ui/framework/UIManager.h"

#include <stdexcept>

namespace Quorvane {

namespace {

constexpr std::string_view KeyTaken = "_buttons already contains element with atom == {0}, id = {1} ";

}  // namespace

void UIManager::Bind(Ref<Button> button, UIEnums atom, Action action, int id, Predicate predicate, bool waitHandle) {
    if (!button) return;
    if (FindControl(atom, id)) return Log::Write(Log::Level::Error, Format(KeyTaken, atom, id));
    // An empty action stays empty. Wrapped, it would pass the test in `Register` and throw when
    // called.
    KeyedAction keyed;
    if (action) keyed = [action = std::move(action)](UIKey) { action(); };
    Bind(button, atom, std::move(keyed), id, std::move(predicate), waitHandle);
}

void UIManager::Bind(Ref<Button> button, UIEnums atom, KeyedAction action, int id, Predicate predicate,
                     bool waitHandle) {
    if (!button) return;
    if (FindControl(atom, id)) throw std::logic_error(Format("Error _buttons contains atom = {0}, id = {1}", atom, id));
    button->Clicked.Add(*this, Register(*button, {atom, id}, std::move(action), std::move(predicate), waitHandle));
}

void UIManager::Bind(Ref<Toggle> toggle, UIEnums atom, KeyedAction action, int id, Predicate predicate,
                     bool waitHandle) {
    if (!toggle) return;
    if (FindControl(atom, id)) throw std::logic_error(Format(KeyTaken, atom, id));
    const Action click = Register(*toggle, {atom, id}, std::move(action), std::move(predicate), waitHandle);
    toggle->ValueChanged.Add(*this, [click](bool on) {
        // Turning off must neither run the action nor take up the time gate.
        if (on) click();
    });
}

void UIManager::UnBind(UIEnums atom, int id) {
    Selectable* control = FindControl(atom, id);
    // For an unbound key the control is null, both casts give null, and the erase finds nothing.
    if (auto* button = dynamic_cast<Button*>(control)) button->Clicked.Clear();
    if (auto* toggle = dynamic_cast<Toggle*>(control)) toggle->ValueChanged.Clear();
    _buttons.erase({atom, id});
}

RectTransform& UIManager::GetButtonTransform(UIEnums atom, int id) const {
    const Selectable* control = FindControl(atom, id);
    if (!control) throw std::out_of_range("Error not found " + EnumName(atom));
    return control->GetRect();
}

Selectable* UIManager::FindControl(UIEnums atom, int id) const {
    const auto found = _buttons.find({atom, id});
    return found == _buttons.end() ? nullptr : found->second.selectableObject.Get();
}

void UIManager::TestClick(UIEnums atom, int id) const {
    Selectable* control = FindControl(atom, id);
    if (!control) throw std::out_of_range(Format("Error: atom not found {0} , id = {1}", atom, id));
    if (auto* button = dynamic_cast<Button*>(control)) button->Clicked.Raise();
    if (auto* toggle = dynamic_cast<Toggle*>(control)) toggle->ValueChanged.Raise(true);
}

UIManager::Action UIManager::Register(Selectable& control, UIKey key, KeyedAction action, Predicate predicate,
                                      bool waitHandle) {
    // Assigns instead of inserting, so an entry whose control now reads as null is replaced.
    _buttons[key] = {key.key, control, waitHandle};
    return [this, key, waitHandle, action = std::move(action), predicate = std::move(predicate)] {
        if (!CanClick(waitHandle) || (predicate && !predicate()) || !HooksAllow(key)) return;
        // A refused click leaves the time alone, so another control can still act in that frame.
        // An ungated click does set it, and so blocks the gated ones.
        _lastTimeClick = Host().Time().now;
        if (action) action(key);
    };
}

bool UIManager::CanClick(bool waitHandle) const {
    // The comparison is strict: after a click at 12.50, another at 12.50 gives 0 > 0 and is
    // refused, while one at 12.52 passes.
    return !waitHandle || Host().Time().now - _lastTimeClick > MIN_TIME;
}

bool UIManager::HooksAllow(UIKey key) const {
    bool allowed = true;
    BeforeClick.Raise(key, allowed);
    return allowed;
}

}  // namespace Quorvane
