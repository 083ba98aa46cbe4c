#pragma once

#include <memory>
#include <optional>

#include "backend/http/IHttpConnection.h"
#include "base/Event.h"
#include "core/ModelNames.h"
#include "model/json/JsonValue.h"

namespace Platform {
class CredentialStore;
}

namespace Quorvane {

/// One way of logging in, and the tokens that it yields.
class IAuthController {
public:
    static constexpr char HeaderKey[] = "Authorization";
    /// Gets the player document of the reply, and whether another change of the player crossed the log-in (which
    /// the backend notes on her), as `ApiController::FiguresCallback` tells.
    using LoginCallback = std::function<void(const Models::JsonValue& player, bool crossed)>;

    virtual ~IAuthController() = default;

    Event<> OnLogin;
    Event<const std::string&> OnFail;

    /// "Bearer " and the access token, which is empty until a reply has come.
    virtual std::string HeaderValue() const = 0;
    virtual bool IsTokenValid() const = 0;
    virtual const std::string& AccessToken() const = 0;
    virtual const std::string& RefreshToken() const = 0;
    /// Whether a log-in request is on its way.
    virtual bool InAuthProcess() const = 0;

    virtual void Login(const std::string& loginToken, LoginCallback onLogin) = 0;
    /// Asks whether the backend knows the account.
    virtual void CheckExist(const std::string& loginToken, std::function<void(bool)> onCheck, TextCallback onError) = 0;
    /// Forgets the stored refresh token, but not the tokens in memory.
    virtual void ClearTokenCache() = 0;
};

/// What the controllers share. Own one by `shared_ptr`: it stays alive through its own callbacks, which may well
/// replace it, and replies that come after it was dropped have no effect. The refresh token is kept in the credential
/// store and the access token in memory alone; neither is ever logged.
class AuthController : public IAuthController, public std::enable_shared_from_this<AuthController> {
public:
    static constexpr char LoginTokenCacheKey[] = "login_token_cache";

    AuthController(std::string backendServer, Platform::CredentialStore& cache, IHttpConnection& connection);

    std::string HeaderValue() const override { return "Bearer " + _accessToken; }
    bool IsTokenValid() const override { return !_accessToken.empty(); }
    const std::string& AccessToken() const override { return _accessToken; }
    const std::string& RefreshToken() const override { return _refreshToken; }
    bool InAuthProcess() const override { return _inAuthProcess; }
    void ClearTokenCache() override;

protected:
    /// A log-in request, and what sets its controller apart in handling the reply.
    struct LoginRequest {
        std::string path;
        std::string body;
        LoginCallback onLogin;
        /// Told before `OnFail` when the request itself fails.
        TextCallback onFailure;
        const char* missingPlayerText = "Can`t recieve player data";
        /// A guest registration is not a log-in that a re-authentication waits for.
        bool inAuthProcess = true;
    };

    void PostLogin(LoginRequest request);
    void PostCheckGuest(const std::string& body, std::function<void(bool)> onCheck, TextCallback onError);
    std::string StoredRefreshToken() const;
    const std::string& BackendServer() const { return _backendServer; }
    void InvokeFail(const std::string& errorMessage);
    /// Makes a callback of one of this controller's requests.
    TextCallback WhileAlive(TextCallback callback);

private:
    void OnLoginReply(const LoginRequest& request, const std::string& data, bool crossed);
    /// Gives the reply's player document, which may be null; nothing, and a failure, for a reply without tokens.
    std::optional<Models::JsonValue> SaveAuthResponse(const std::string& data);
    void InvokeLogin();

    std::string _backendServer;
    Platform::CredentialStore& _cache;
    IHttpConnection& _connection;
    std::string _accessToken;
    std::string _refreshToken;
    bool _inAuthProcess = false;
};

}  // namespace Quorvane
