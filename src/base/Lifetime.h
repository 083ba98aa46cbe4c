#pragma once

#include <functional>
#include <memory>
#include <utility>

/// Marks how long an owner of handlers and delayed callbacks lives. Derive from it, or hold one as a member.
/// A copy starts a life of its own. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    /// Expires when the owner is gone.
    std::weak_ptr<void> Watch() const {
        if (!_token) _token = std::make_shared<char>();
        return _token;
    }

    /// Wraps a callback so that it does nothing once the owner is gone.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [alive = Watch(), callback = std::move(callback)](auto&&... args) mutable {
            if (!alive.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// Drops every handler and guarded callback given out so far. Later ones work again.
    void CancelCallbacks() { _token.reset(); }

private:
    mutable std::shared_ptr<void> _token;
};

/// Keeps a handler subscribed until it is disposed of, replaced or destroyed.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : _cancel(std::exchange(other._cancel, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            _cancel = std::exchange(other._cancel, nullptr);
        }
        return *this;
    }
    ~Subscription() { Dispose(); }

    void Dispose() {
        if (_cancel) std::exchange(_cancel, nullptr)();
    }
    explicit operator bool() const { return static_cast<bool>(_cancel); }

private:
    std::function<void()> _cancel;
};
