/*
 * Posts log-ins and guest checks, keeps the tokens that a log-in yields and reports the outcome
 * through `OnLogin` and `OnFail`. A log-in reply passes through `SaveAuthResponse`, which stores
 * the tokens, then its player document goes to the request's own callback, and the event comes
 * last. The log-in callbacks hold a weak pointer, so a `shared_ptr` must own the controller before
 * it sends its first request, or the replies would be ignored.
 */
#include "backend/auth/AuthController.h"

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "backend/ReadAnswer.h"
#include "core/CoreServices.h"
#include "core/Game.h"
#include "core/analytics/AnalyticsSink.h"
#include "model/TransactionResult.h"
#include "model/rest/AuthContracts.h"
#include "platform/storage/CredentialStore.h"

namespace Quorvane {
namespace {

/// A log-in changes the player too (the backend notes when she came and renews her daily gift), and its reply holds her
/// whole document: it counts as a change of the player while it is on its way, once the game has a REST client.
std::pair<TextCallback, TextCallback> AsChangeOfThePlayer(ApiController::FiguresCallback onReply,
                                                          TextCallback onFailure) {
    // Looked up anew for each request, since the REST client may appear between two log-ins.
    if (Backend* backend = CoreServices::Find<Backend>(); backend && backend->HasApi())
        return backend->Api().AsLogIn(std::move(onReply), std::move(onFailure));
    // With no client to count changes, no other change can be reported as crossing, hence `false`.
    return {[onReply = std::move(onReply)](const std::string& data) { onReply(data, false); }, std::move(onFailure)};
}

}  // namespace

AuthController::AuthController(std::string backendServer, CredentialStore& cache, IHttpConnection& connection)
    : _backendServer(std::move(backendServer)), _cache(cache), _connection(connection) {}

void AuthController::ClearTokenCache() {
    _inAuthProcess = false;
    Log::Warning("Clearing token cache!");
    _cache.Delete(LoginTokenCacheKey);
}

// Reads the store and not `_refreshToken`, so a new controller finds the token of an earlier one.
// A missing entry gives an empty string.
std::string AuthController::StoredRefreshToken() const {
    return _cache.Read(LoginTokenCacheKey).value_or("");
}

TextCallback AuthController::WhileAlive(TextCallback callback) {
    return [controller = weak_from_this(), callback = std::move(callback)](const std::string& text) {
        // `alive` holds the controller until the callback returns, even if the callback makes its
        // owner drop it. A waiting request alone does not keep it.
        if (const auto alive = controller.lock()) callback(text);
    };
}

void AuthController::PostLogin(LoginRequest request) {
    if (request.inAuthProcess) _inAuthProcess = true;
    // Does its own locking because `WhileAlive` fits callbacks with one argument only. The request
    // is copied, as the parameter is gone when the reply comes.
    ApiController::FiguresCallback onReply = [controller = weak_from_this(), request](const std::string& data,
                                                                                      bool crossed) {
        if (const auto alive = controller.lock()) alive->OnLoginReply(request, data, crossed);
    };
    // Captures a bare `this`, so it may go out only wrapped in `WhileAlive`, as below.
    const auto onFailure = [this, request](const std::string& error) {
        _inAuthProcess = false;
        if (request.onFailure) request.onFailure(error);
        InvokeFail(error);
    };
    auto [onAnswer, onFailed] = AsChangeOfThePlayer(std::move(onReply), WhileAlive(onFailure));
    _connection.SendPost(_backendServer + request.path, request.body, {}, std::move(onAnswer), std::move(onFailed));
}

void AuthController::OnLoginReply(const LoginRequest& request, const std::string& data, bool crossed) {
    const auto player = SaveAuthResponse(data);
    // The failure has already been raised in `SaveAuthResponse`; raising it here too would report
    // it twice.
    if (!player) return;
    // A reply with tokens but a null player gets this far: the optional holds a value, and that
    // value is no object. Its tokens are already stored by then.
    if (!player->IsObject()) return InvokeFail(request.missingPlayerText);
    // Comes before `OnLogin`, so that the document has been handed over when the listeners run.
    if (request.onLogin) request.onLogin(*player, crossed);
    InvokeLogin();
}

std::optional<Models::JsonValue> AuthController::SaveAuthResponse(const std::string& data) {
    _inAuthProcess = false;
    Rest::AuthResponse reply;
    try {
        reply = ParseAnswer<Rest::AuthResponse>(data);
    } catch (const Models::JsonError&) {
        // Reported below in other words: the reader's own could quote a token.
    }
    // An unreadable reply ends here as well: the exception leaves `reply` as it was constructed,
    // without tokens.
    if (reply.tokens.access_token.empty()) {
        InvokeFail(data.empty() ? "SaveAuthResponse(): No response data"
                                : "SaveAuthResponse(): No tokens in the response");
        return std::nullopt;
    }
    Log::Info("SaveAuthResponse(): saving the new token");
    _accessToken = reply.tokens.access_token;
    _refreshToken = reply.tokens.refresh_token;
    _cache.Write(LoginTokenCacheKey, _refreshToken);
    // A plain return would copy the whole document, as a member of a local is not moved by itself.
    return std::move(reply.player);
}

// `onCheck` is called without a test and must not be empty, while `onError` may be. A failure
// raises `OnFail` directly instead of through `InvokeFail`, which would also clear the flag of a
// log-in.
void AuthController::PostCheckGuest(const std::string& body, std::function<void(bool)> onCheck, TextCallback onError) {
    const TextCallback onFailure = WhileAlive([this, onError](const std::string& text) {
        if (onError) onError(text);
        OnFail.Raise(text);
    });
    const auto onAnswer = [onCheck](const Models::TransactionResult& result) { onCheck(result.Success); };
    _connection.SendPost(_backendServer + "api/auth/check_guest", body, {},
                         ReadAnswer<Models::TransactionResult>(onAnswer, onFailure), onFailure);
}

void AuthController::InvokeLogin() {
    // Cleared before the event: a listener that starts another log-in sets the flag again, and
    // clearing it afterwards would undo that.
    _inAuthProcess = false;
    OnLogin.Raise();
    SendDiagnostic("starting_InvokeLogin");
}

// The message goes to the listeners and into the diagnostic, so it must not quote a token.
void AuthController::InvokeFail(const std::string& errorMessage) {
    _inAuthProcess = false;
    OnFail.Raise(errorMessage);
    SendDiagnostic("starting_InvokeFail", {{"errorMessage", errorMessage}});
}

}  // namespace Quorvane
