#pragma once

#include <functional>
#include <map>

#include "core/util/BindData.h"
#include "core/util/ComplexKey.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/UIEnums.h"

namespace Quorvane {

/// Binds controls under keys of the enumeration `LogicAtom`. The id tells several controls of one kind apart.
template <class LogicAtom>
class IUIManager {
public:
    using Key = ComplexKey<LogicAtom, int>;
    using Action = std::function<void()>;
    using KeyedAction = std::function<void(Key)>;
    using Predicate = std::function<bool()>;

    virtual ~IUIManager() = default;

    /// Every handler hears each click that has passed the gate and its predicate, and refuses it by clearing the flag.
    Event<Key, bool&> BeforeClick;

    /// An absent control is ignored. A key that is taken is logged and ignored by this form; the other two throw.
    virtual void Bind(Ref<Button> button, LogicAtom atom, Action action, int id, Predicate predicate,
                      bool waitHandle) = 0;
    virtual void Bind(Ref<Button> button, LogicAtom atom, KeyedAction action, int id, Predicate predicate,
                      bool waitHandle) = 0;
    /// The action runs when the toggle turns on, by a click or by code.
    virtual void Bind(Ref<Toggle> toggle, LogicAtom atom, KeyedAction action, int id, Predicate predicate,
                      bool waitHandle) = 0;
    /// Removes every handler of the control, those that others have added to it too.
    virtual void UnBind(LogicAtom atom, int id) = 0;
    /// Throws for a key that is not bound.
    virtual RectTransform& GetButtonTransform(LogicAtom atom, int id) const = 0;
};

using UIKey = ComplexKey<UIEnums, int>;

/// Every pressable control is bound here, so that the tutorial can find it and forbid it. Of the controls bound with
/// `waitHandle`, one acts in a frame at most. A binding ends with its control.
class UIManager final : public IUIManager<UIEnums>, public Lifetime {
public:
    /// Seconds between two gated clicks.
    static constexpr double MIN_TIME = 0;

    void Bind(Ref<Button> button, UIEnums atom, Action action, int id = 0, Predicate predicate = {},
              bool waitHandle = true) override;
    void Bind(Ref<Button> button, UIEnums atom, KeyedAction action, int id = 0, Predicate predicate = {},
              bool waitHandle = true) override;
    void Bind(Ref<Toggle> toggle, UIEnums atom, KeyedAction action, int id = 0, Predicate predicate = {},
              bool waitHandle = true) override;
    void UnBind(UIEnums atom, int id = 0) override;
    RectTransform& GetButtonTransform(UIEnums atom, int id = 0) const override;

    /// Null for a key that is not bound.
    Selectable* FindControl(UIEnums atom, int id = 0) const;
    const std::map<UIKey, BindData<UIEnums>>& Bindings() const { return _buttons; }
    /// Fires the control's event, hidden or not. The click still passes through the gate.
    void TestClick(UIEnums atom, int id = 0) const;

private:
    /// Records the binding, and answers what a click on the control is to run.
    Action Register(Selectable& control, UIKey key, KeyedAction action, Predicate predicate, bool waitHandle);
    bool CanClick(bool waitHandle) const;
    bool HooksAllow(UIKey key) const;

    double _lastTimeClick = 0;
    std::map<UIKey, BindData<UIEnums>> _buttons;
};

}  // namespace Quorvane
