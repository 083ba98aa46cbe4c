#include "backend/auth/AuthControllers.h"

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "base/Version.h"
#include "core/CoreServices.h"
#include "core/analytics/AnalyticsSink.h"
#include "model/rest/AuthContracts.h"

namespace Quorvane {
namespace {

constexpr char TokenPath[] = "api/auth/token";

std::string TokenBody(const std::string& token, const std::string& deviceId) {
    return Json::Serialize(Rest::GTokenAndAndroidId{.token = token, .aId = deviceId, .appVersion = GameVersion});
}

std::string IosBody() {
    return Json::Serialize(Rest::IosId{.aId = CoreServices::DeviceID(), .appVersion = GameVersion});
}

IAuthController::LoginCallback NoticingTokenLogIn(IAuthController::LoginCallback onLogin) {
    return [onLogin](const Models::JsonValue& player, bool crossed) {
        if (Backend* backend = CoreServices::Find<Backend>()) backend->NoticeTokenLogIn();
        if (onLogin) onLogin(player, crossed);
    };
}

}  // namespace

void UniversalAuthController::Login(const std::string&, LoginCallback onLogin) {
    if (!IsTokenValid())
        return PostLogin({.path = "api/auth/register_guest", .onLogin = std::move(onLogin), .inAuthProcess = false});

    const Rest::RefreshTokenRequest body{
        .refresh_token = StoredRefreshToken(), .aId = CoreServices::DeviceID(), .appVersion = GameVersion};
    const auto onFailure = [](const std::string&) {
        Log::Warning("LoginByToken: Failed to receive token, auth process should be restarted!");
    };
    PostLogin({"api/auth/refresh_token", Json::Serialize(body), std::move(onLogin), onFailure});
}

void GoogleAuthController::LoginWithGTokenAndDeviceId(const std::string& loginToken, const std::string& androidId,
                                                      LoginCallback onLogin, TextCallback onFail) {
    Log::Info("LOG WITH DEV & GOOGLE  START ");
    const auto onPlayer = [onLogin](const Models::JsonValue& player, bool crossed) {
        if (onLogin) onLogin(player, crossed);
        Log::Info("LOG WITH DEV & GOOGLE  END ");
    };
    const LoginRequest request{TokenPath, TokenBody(loginToken, androidId), NoticingTokenLogIn(onPlayer),
                               std::move(onFail)};
    const auto logIn = [this, request] { PostLogin(request); };
    TryBindGoogle(loginToken, logIn, logIn);
}

void GoogleAuthController::TryBindGoogle(const std::string& token, std::function<void()> success,
                                         std::function<void()> onFail) {
    if (token == Rest::NoToken) {
        Log::Info("LOGIN WITH ANDROID ID, NOT BIND");
        return success();
    }
    const auto onFailure = [this, onFail](const std::string& error) {
        Log::Error("FAIL BIND TO GOOGLE!");
        InvokeFail(error);
        onFail();
    };
    const Rest::GTokenForBind body{.gToken = token, .refresh_token = StoredRefreshToken()};
    BackendServices::Backend().Api().SendPost(BackendServer() + "api/auth/bind", Json::Serialize(body),
                                              WhileAlive([success](const std::string&) { success(); }),
                                              WhileAlive(onFailure));
}

void GoogleAuthController::Login(const std::string&, LoginCallback) {
    Log::Error("LOGIN WITH GOOGLE! Bad!");
    throw std::logic_error("GoogleAuthController logs in only with a token and the device id");
}

void GoogleAuthController::CheckExist(const std::string& loginToken, std::function<void(bool)> onCheck,
                                      TextCallback onError) {
    SendEventNow("starting_GoogleAuthController_CheckExist");
    PostCheckGuest(TokenBody(loginToken, CoreServices::DeviceID()), std::move(onCheck), std::move(onError));
}

void SimpleAuthController::Login(const std::string& loginToken, LoginCallback onLogin) {
    const size_t colon = loginToken.find(':');
    if (colon == std::string::npos) return InvokeFail("The log-in needs a name and a password");
    const Rest::LoginRequest body{
        .username = loginToken.substr(0, colon), .password = loginToken.substr(colon + 1), .appVersion = GameVersion};
    PostLogin({"api/auth/login", Json::Serialize(body), std::move(onLogin)});
}

void EditorFakeAuthController::Login(const std::string& loginToken, LoginCallback onLogin) {
    Log::Info("Logging in with the fake device id");
    const auto onFailure = [](const std::string& error) { Log::Error("Login failed with error: {}", error); };
    PostLogin({TokenPath, TokenBody(loginToken, CoreServices::DebugSettings().FakeDeviceId()),
               NoticingTokenLogIn(std::move(onLogin)), onFailure, "Can`t receive player data"});
}

void IosAuthController::Login(const std::string&, LoginCallback onLogin) {
    SendEventNow("starting_IosAuthController_Login");
    PostLogin({TokenPath, IosBody(), std::move(onLogin)});
}

void IosAuthController::CheckExist(const std::string&, std::function<void(bool)> onCheck, TextCallback onError) {
    SendEventNow("starting_IosAuthController_CheckExist");
    PostCheckGuest(IosBody(), std::move(onCheck), std::move(onError));
}

}  // namespace Quorvane
