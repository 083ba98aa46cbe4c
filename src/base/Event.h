#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/Lifetime.h"
#include "base/Log.h"

/// Which handlers of an event run first.
enum class HandlerOrder { OldestFirst, NewestFirst };

/// The part of `Event` that does not depend on its arguments, kept out of line for the build's sake.
class EventBase {
public:
    EventBase() = default;
    explicit EventBase(HandlerOrder order) : _order(order) {}
    /// Handlers belong to one event: a copy starts without any.
    EventBase(const EventBase& other) : _order(other._order) {}
    EventBase& operator=(const EventBase&) { return *this; }

    /// Removes every handler of one owner.
    void RemoveAll(const Lifetime& owner);
    void Clear() { _handlers.reset(); }
    bool HasHandlers() const;

protected:
    using MethodId = std::array<char, 2 * sizeof(void*)>;
    /// Calls the handler with the arguments of the raise in progress, which are behind the pointer.
    using Call = std::function<void(void*)>;

    template <class Method>
    static MethodId IdOf(Method method) {
        MethodId id{};
        std::memcpy(id.data(), &method, sizeof method);
        return id;
    }

    void AddHandler(const Lifetime& owner, MethodId method, Call call);
    void RemoveHandler(const Lifetime& owner, MethodId method);
    Subscription SubscribeHandler(Call call);
    void RaiseHandlers(void* arguments) const;

private:
    struct Handler;
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    Handlers& Edit();

    std::shared_ptr<Handlers> _handlers;  // Copied on write while a raise holds it.
    HandlerOrder _order = HandlerOrder::OldestFirst;
};

/// A list of handlers, each tied to an owner or a `Subscription` and never called after that is gone.
///
/// A raise runs over a snapshot: handlers may add, remove, raise again or destroy the event. One removed meanwhile
/// still hears that raise. An exception ends only the handler that threw it. A handler may leave out all the arguments.
template <class... Args>
class Event : public EventBase {
public:
    using EventBase::EventBase;

    /// `ship.Died.Add(*this, [this] { ... })`
    template <class Callback>
    void Add(const Lifetime& owner, Callback callback) {
        AddHandler(owner, {}, Wrap(std::move(callback)));
    }

    /// `ship.Died.Add(this, &Hud::OnDied)`. Added twice, it runs twice.
    template <class Owner, class Method>
    void Add(Owner* owner, Method method) {
        AddHandler(*owner, IdOf(method), Wrap(std::bind_front(method, owner)));
    }

    /// Undoes one `Add` of that method; harmless when there was none.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        RemoveHandler(*owner, IdOf(method));
    }

    template <class Callback>
    Subscription Subscribe(Callback callback) {
        return SubscribeHandler(Wrap(std::move(callback)));
    }

    void Raise(Args... args) const {
        Arguments arguments{args...};
        RaiseHandlers(&arguments);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Callback>
    static Call Wrap(Callback callback) {
        return [callback = std::move(callback)](void* arguments) mutable {
            if constexpr (std::is_invocable_v<Callback&, Args&...>) {
                std::apply(callback, *static_cast<Arguments*>(arguments));
            } else {
                callback();
            }
        };
    }
};
