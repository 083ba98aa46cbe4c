#pragma once

#include <any>
#include <map>
#include <type_traits>
#include <vector>

#include "base/Event.h"
#include "core/events/EventArgsGeneric.h"
#include "core/events/EventLogic.h"

namespace Quorvane {

/// The arguments of a game-logic event. Numbers and flags read back as any arithmetic type, the rest only as
/// the very type that was sent; a wrong type or index throws.
class LogicArgs : private EventArgsGeneric<std::vector<std::any>> {
public:
    template <class... Values>
    explicit LogicArgs(const Values&... values) : EventArgsGeneric{{Pack(values)...}} {}

    size_t Count() const { return Object1.size(); }

    template <class T>
    T Get(size_t index = 0) const {
        return static_cast<T>(std::any_cast<Stored<T>>(Object1.at(index)));
    }

private:
    template <class T>
    using Stored = std::conditional_t<std::is_arithmetic_v<T>, double, T>;

    template <class T>
    static std::any Pack(const T& value) {
        static_assert(!std::is_pointer_v<T>, "Send a Ref");
        return static_cast<Stored<T>>(value);
    }
};

/// The game-logic bus. Handlers run newest first, and take either `const LogicArgs&` or nothing.
class EventsManager {
public:
    /// `Subscribe(EventLogic::InMenu, this, &Header::OnInMenu)`. Subscribed twice, it runs twice.
    template <class Owner, class Method>
    void Subscribe(EventLogic id, Owner* owner, Method method) {
        Handlers(id).Add(owner, method);
    }

    /// `Subscribe(EventLogic::Steer, *this, [this](const LogicArgs& args) { Turn(args.Get<float>()); })`
    template <class Callback>
    void Subscribe(EventLogic id, const Lifetime& owner, Callback callback) {
        Handlers(id).Add(owner, std::move(callback));
    }

    template <class Callback>
    Subscription Subscribe(EventLogic id, Callback callback) {
        return Handlers(id).Subscribe(std::move(callback));
    }

    /// Undoes one `Subscribe` of that method; harmless when there was none.
    template <class Owner, class Method>
    void UnSubscribe(EventLogic id, Owner* owner, Method method) {
        Handlers(id).Remove(owner, method);
    }

    /// Removes every handler that `owner` has for `id`.
    void UnSubscribe(EventLogic id, const Lifetime& owner) { Handlers(id).RemoveAll(owner); }

    /// `EventLogic` says what travels with each id.
    template <class... Values>
    void Raise(EventLogic id, const Values&... values) {
        const auto found = _methods.find(id);
        if (found != _methods.end()) found->second.Raise(LogicArgs(values...));
    }

private:
    using LogicEvent = Event<const LogicArgs&>;

    LogicEvent& Handlers(EventLogic id) { return _methods.try_emplace(id, HandlerOrder::NewestFirst).first->second; }

    std::map<EventLogic, LogicEvent> _methods;
};

}  // namespace Quorvane
