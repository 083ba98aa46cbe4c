/*
 * Keeps the handlers in a shared list that a raise holds on to while it runs. Changes go through
 * Edit, which copies the list if a raise has it.
 */
#include "base/Event.h"

#include <algorithm>

struct EventBase::Handler {
    const Lifetime* owner;
    std::weak_ptr<void> alive;
    MethodId method;
    Call call;
};

EventBase::Handlers& EventBase::Edit() {
    if (!_handlers) {
        _handlers = std::make_shared<Handlers>();
    } else if (_handlers.use_count() > 1) {
        // Copies just the pointers, so both lists share the handlers and the state inside their
        // callbacks.
        _handlers = std::make_shared<Handlers>(*_handlers);
    }
    // Owners are compared by address, which a new object may reuse. Dropping dead handlers first
    // keeps them from being taken for the new owner's.
    std::erase_if(*_handlers, [](const auto& handler) { return handler->alive.expired(); });
    return *_handlers;
}

void EventBase::AddHandler(const Lifetime& owner, MethodId method, Call call) {
    auto handler = std::make_shared<Handler>(Handler{&owner, owner.Watch(), method, std::move(call)});
    auto& handlers = Edit();
    handlers.insert(_order == HandlerOrder::NewestFirst ? handlers.begin() : handlers.end(), std::move(handler));
}

void EventBase::RemoveHandler(const Lifetime& owner, MethodId method) {
    auto& handlers = Edit();
    auto found = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& handler) {
        return handler->owner == &owner && handler->method == method;
    });
    // A reverse iterator's base is one element further on, hence the step before converting.
    if (found != handlers.rend()) handlers.erase(std::next(found).base());
}

void EventBase::RemoveAll(const Lifetime& owner) {
    std::erase_if(Edit(), [&](const auto& handler) { return handler->owner == &owner; });
}

bool EventBase::HasHandlers() const {
    return _handlers && std::ranges::any_of(*_handlers, [](const auto& handler) { return !handler->alive.expired(); });
}

Subscription EventBase::SubscribeHandler(Call call) {
    auto owner = std::make_shared<Lifetime>();
    AddHandler(*owner, {}, std::move(call));
    // The captured pointer keeps the owner alive; the handler itself has just a raw and a weak
    // one.
    return Subscription([owner] { owner->CancelCallbacks(); });
}

void EventBase::RaiseHandlers(void* arguments) const {
    // Keeps the list alive even if a handler clears or destroys the event, so no member may be
    // used after this.
    const auto snapshot = _handlers;
    if (!snapshot) return;
    for (const auto& handler : *snapshot) {
        // Tested right before each call, since an earlier handler may have ended this owner.
        if (!handler->alive.expired()) Guarded("an event handler", [&] { handler->call(arguments); });
    }
}
