#pragma once

#include "backend/auth/AuthController.h"
#include "core/CoreServices.h"

namespace Quorvane {

/// Logs in with the stored refresh token; without one it registers a guest.
class UniversalAuthController final : public AuthController {
public:
    using AuthController::AuthController;

    /// Whether a refresh token is stored.
    bool IsTokenValid() const override { return !StoredRefreshToken().empty(); }
    void Login(const std::string& loginToken, LoginCallback onLogin) override;
    void CheckExist(const std::string&, std::function<void(bool)> onCheck, TextCallback) override {
        onCheck(IsTokenValid());
    }
};

/// Logs in with the device id and, when there is one, a Google identity token, which it first binds to the account.
class GoogleAuthController final : public AuthController {
public:
    using AuthController::AuthController;

    /// The log-in follows whether the binding worked or not, so `OnLogin` may come after `OnFail`.
    void LoginWithGTokenAndDeviceId(const std::string& loginToken, const std::string& androidId, LoginCallback onLogin,
                                    TextCallback onFail);
    /// Succeeds at once for "notoken".
    void TryBindGoogle(const std::string& token, std::function<void()> success, std::function<void()> onFail);

    /// Throws: this controller needs the device id too.
    void Login(const std::string& loginToken, LoginCallback onLogin) override;
    void CheckExist(const std::string& loginToken, std::function<void(bool)> onCheck, TextCallback onError) override;
};

/// For developers: the token is "name:password".
class SimpleAuthController final : public AuthController {
public:
    using AuthController::AuthController;

    void Login(const std::string& loginToken, LoginCallback onLogin) override;
    void CheckExist(const std::string&, std::function<void(bool)> onCheck, TextCallback) override {
        onCheck(IsTokenValid());
    }
};

/// For developers: logs in as the device of `CoreServices::DebugSettings`.
class EditorFakeAuthController final : public AuthController {
public:
    using AuthController::AuthController;

    void Login(const std::string& loginToken, LoginCallback onLogin) override;
    void CheckExist(const std::string&, std::function<void(bool)>, TextCallback) override {}
};

/// Logs in with the device id alone.
class IosAuthController final : public AuthController {
public:
    using AuthController::AuthController;

    void Login(const std::string& loginToken, LoginCallback onLogin) override;
    void CheckExist(const std::string& loginToken, std::function<void(bool)> onCheck, TextCallback onError) override;
};

}  // namespace Quorvane
