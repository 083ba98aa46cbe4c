#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Game.h"

namespace Quorvane {

/// The device's Google sign-in. A desktop has none, so it fails unless a test has put a provider in its place.
class GoogleSignIn final : public System {
public:
    /// Gets the identity token, or nothing when the sign-in failed or was cancelled.
    using Callback = std::function<void(std::optional<std::string>)>;

    using System::System;

    std::function<void(Callback)> provider;

    void Authenticate(Callback callback);
    /// Whether this device has a way to sign in at all.
    bool Available() const { return static_cast<bool>(provider); }
    /// The device keeps no session of its own, so there is nothing to end.
    void SignOut() {}
};

enum class AuthType { Undefined, Develop, Common, Google };

/// A provider of sign-ins.
class IAuth : public Lifetime {
public:
    virtual ~IAuth() = default;

    Event<> Success;
    Event<> Failure;

    virtual AuthType Type() const = 0;
    virtual void SignIn() {}
    virtual void SignOut() {}
};

class AuthCommon final : public IAuth {
public:
    AuthType Type() const override { return AuthType::Common; }
};

class AuthDevelop final : public IAuth {
public:
    AuthType Type() const override { return AuthType::Develop; }
};

class AuthGoogle final : public IAuth {
public:
    AuthType Type() const override { return AuthType::Google; }
    void SignIn() override;
    void SignOut() override;
};

}  // namespace Quorvane
