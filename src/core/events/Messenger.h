/*
 * Routes each message by its type. Subscribing, unsubscribing and raising all go through Handlers,
 * which finds or creates the one event for that type, so no message has to be registered
 * beforehand.
 */
#pragma once

#include <map>
#include <typeindex>

#include "core/Game.h"
#include "core/events/IMessage.h"

namespace Quorvane {

/// The typed message bus. Handlers run newest first, and take either `const Message&` or nothing.
/// The messages are in core/events/Messages.h.
class Messenger final : public System {
public:
    explicit Messenger(Engine& engine);

    static Messenger& Common();

    /// `Subscribe<BayLoaded>(this, &Offers::OnBayLoaded)`
    template <class Message, class Owner, class Method>
    void Subscribe(Owner* owner, Method method) {
        Handlers<Message>().Add(owner, method);
    }

    template <class Message, class Callback>
    void Subscribe(const Lifetime& owner, Callback callback) {
        Handlers<Message>().Add(owner, std::move(callback));
    }

    template <class Message, class Callback>
    Subscription Subscribe(Callback callback) {
        return Handlers<Message>().Subscribe(std::move(callback));
    }

    template <class Message, class Owner, class Method>
    void Unsubscribe(Owner* owner, Method method) {
        Handlers<Message>().Remove(owner, method);
    }

    /// Removes every handler that `owner` has for the message.
    template <class Message>
    void Unsubscribe(const Lifetime& owner) {
        Handlers<Message>().RemoveAll(owner);
    }

    // The type is the static one: a message passed as a reference to its base reaches only the
    // handlers of the base. The default argument allows `RaiseEvent<BayLoaded>()`.
    template <class Message>
    void RaiseEvent(const Message& message = {}) {
        Handlers<Message>().Raise(message);
    }

private:
    template <std::derived_from<IMessage> Message>
    Event<const Message&>& Handlers() {
        auto& handlers = _subscriptions[typeid(Message)];
        if (!handlers) handlers = std::make_shared<Event<const Message&>>(HandlerOrder::NewestFirst);
        // The cast holds because entries are made only here, and the key is the same type that the
        // event was built for.
        return static_cast<Event<const Message&>&>(*handlers);
    }

    void DropEmptyEntries();

    // Holds events of different types through their common base; each shared_ptr remembers how to
    // delete the concrete event.
    std::map<std::type_index, std::shared_ptr<EventBase>> _subscriptions;
};

}  // namespace Quorvane
