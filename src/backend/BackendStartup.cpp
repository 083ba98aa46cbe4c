/*
 * Logs the player in and brings the backend's data up. Initialize stops what an earlier start left
 * running, prepares the controller and the connection, and runs a sequence of commands from the
 * log-in to the notifications; InitializePlayerData then derives what depends on both the player
 * and the static data and raises the events that others wait for. RetryLogIn starts the whole
 * course again after a wait, while ReAuth repeats only the log-in. The present auth controller is
 * shared state: requests take their header from it, so replacing it changes who they speak for.
 */
#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "backend/PlayerFeatureGroups.h"
#include "backend/StartupCommands.h"
#include "backend/TopsController.h"
#include "backend/UnsentBattleResults.h"
#include "backend/auth/AuthControllers.h"
#include "backend/auth/SocialAuth.h"
#include "backend/data/CommonDataLoader.h"
#include "base/RetryWait.h"
#include "core/CoreServices.h"
#include "core/analytics/AnalyticsSink.h"
#include "core/boot/Boot.h"
#include "core/commands/ProcCommands.h"
#include "core/events/EventsManager.h"
#include "core/settings/Settings.h"
#include "model/rules/RewardHelper.h"
#include "platform/storage/CredentialStore.h"

namespace Quorvane {
namespace {

template <class Controller>
std::shared_ptr<IAuthController> MakeController(IHttpConnection& http) {
    return std::make_shared<Controller>(CoreServices::BackendServer(), Host().Get<CredentialStore>(), http);
}

// Returns a copy, or a default reward when there is no money among them, so the kill rewards need
// no null check later.
Models::MoneyReward FirstMoneyOf(const Models::RewardPtr& rewards) {
    const auto money = Models::RewardHelper::FindOneReward<Models::MoneyReward>(rewards);
    return money ? *money : Models::MoneyReward();
}

// Turns use before the first Initialize into a clear exception instead of a null dereference.
template <class T>
T& OnceStarted(const std::unique_ptr<T>& part) {
    if (!part) throw std::logic_error("The backend has not been initialized");
    return *part;
}

}  // namespace

// The player document is given a raw pointer to the tops controller, so that member must be
// declared, and thereby built, before it.
Backend::Backend(IHttpConnection& http)
    : _http(http),
      _topsController(std::make_unique<Quorvane::TopsController>(*this)),
      _playerData(_commonData, Host().Clock(), _topsController.get()),
      _playerGroups(std::make_unique<PlayerFeatureGroups>()),
      _unsentResults(std::make_unique<UnsentBattleResults>(*this)) {
    _playerData.OnUpdate.Add(this, &Backend::OnPlayerDataUpdate);
    _playerData.OnStatsUpdate.Add(*this, [] { CoreServices::EventsManager().Raise(EventLogic::PlayerStatsUpdate); });
    _playerData.OnError.Add(*this, [this](const std::string& error) { Api().CallError(error); });
}

// Defined here because the unique_ptr members need their types complete where the destructor is
// generated.
Backend::~Backend() = default;

ApiController& Backend::Api() const {
    return OnceStarted(_api);
}

CommonDataLoader& Backend::StaticData() const {
    return OnceStarted(_staticData);
}

void Backend::Initialize() {
    // Numbers this start, so that a retry still waiting from an earlier one can tell that it is
    // outdated.
    ++_startUps;
    SendDiagnostic("starting_Initialize");
    DropRunningFlows();
    InitializeVariables();

    // The commands are added in the order they depend on each other: the player is logged in
    // before the static data is loaded, and the data is loaded before it is verified.
    const auto run = std::make_shared<ProcSequenceCommands>();
    run->Add<AuthUserCommand>(*this);
    run->Add<CheckUserGroupCommandClass>(*this);
    run->Add<LoadStaticDataCommand>(*this);
    run->Add<VerifyStaticDataCommand>(*this);
    run->Add<UpdateNotificationsCommand>();
    run->AllCommandsDone.Add(this, &Backend::InitializePlayerData);
    // Recorded before the start, so that DropRunningFlows can find the sequence even if a command
    // calls for a new start at once. The reference is weak and does not keep the sequence alive.
    _run = run;
    run->StartExecute();
}

double Backend::RetryLogIn(const std::string& reason) {
    const double wait = RetryWait(++_failedLogIns);
    Log::Warning("AAAAAAAAAAAAAAAAAAA  <color=red> LOGIN FAIL </color>{}", reason);
    Log::Error("Backend: Auth Failed {}{}", reason.starts_with("401") ? "Maybe wrong password: " : "", reason);
    // Makes the next InitAuth pass over the stored token, even one that still counts as valid.
    force = true;
    // The wait ends in a new start only if none has begun meanwhile. A retry set during start 3
    // that finds the count at 4 does nothing.
    Boot::WaitTime(static_cast<float>(wait), *this, [this, startUp = _startUps] {
        if (startUp == _startUps) Initialize();
    });
    return wait;
}

void Backend::LogInSucceeded() {
    if (_failedLogIns > 0) Log::Info("Backend: logged in after {} failed attempts", _failedLogIns);
    _failedLogIns = 0;
}

// Keeps a late answer from an earlier start from acting on the new one. Sequences that have ended
// lock to null and are skipped.
void Backend::DropRunningFlows() {
    for (const auto& flow : {_run.lock(), _reAuth.lock()}) {
        if (flow) flow->Abandon();
    }
    if (_staticData) _staticData->CancelCallbacks();
    _binding = nullptr;
}

void Backend::InitializeVariables() {
    SendDiagnostic("starting_InitializeVariables");
    _authController = InitAuth();
    // The controller is chosen anew at each start, but the connection and the loader are made
    // once, so their handlers are not added twice.
    if (_api) return;
    // The header is read through the member at the time of the call, so a replaced controller
    // takes effect without a new ApiController.
    _api = std::make_unique<ApiController>(CoreServices::BackendServer(), _http,
                                           [this] { return _authController->HeaderValue(); });
    _api->OnError.Add(*this, [](const std::string& error) { Log::Error("Backend: Api Error: {}", error); });
    _api->CopyInDoubt.Add(*this, [this] { _unsentResults->FollowBackend(); });
    _staticData = std::make_unique<CommonDataLoader>(_commonData, *_api, Settings::Inst());
}

// Prefers the controller with a valid token and otherwise falls back to the Google log-in. `force`
// counts for one choice: it is cleared here, so the next call may use the token again.
std::shared_ptr<IAuthController> Backend::InitAuth() {
    SendDiagnostic("INIT AUTH");
    auto byRefreshToken = MakeController<UniversalAuthController>(_http);
    if (byRefreshToken->IsTokenValid() && !force) return byRefreshToken;

    Log::Info("InitAuth: Token is invalid or force is True. Making different auth controller!");
    force = false;
    return MakeController<GoogleAuthController>(_http);
}

void Backend::InitializePlayerData() {
    SendDiagnostic("starting_AllCommandsDone");
    // Without a user the start ends here, and neither PlayerDataInitialized nor Initialized is
    // raised.
    if (!_playerData.HasUser()) return Log::Error("PlayerData.Player == null");
    Log::Info("Backend.InitializePlayerData: PlayerData.Player = {}", Player().Id);

    _playerData.OnCommonDataLoaded();
    *_playerGroups = PlayerFeatureGroups(_commonData.FeatureGroups, Player());
    // `front` needs at least one mode. Without modes the kill rewards keep their earlier values;
    // otherwise they come from the first mode, whichever mode is played.
    if (!_commonData.Modes.empty()) {
        _killRewardNormal = FirstMoneyOf(_commonData.Modes.front().Awards.Main.Casual);
        _killRewardPremium = FirstMoneyOf(_commonData.Modes.front().Awards.Main.Premium);
    }
    _topsController->Attach(_playerData);
    _prevMorale = 1;
    PlayerDataInitialized.Raise();

    LoadingProgress.Raise(0.4f);
    // Removed before it is added, so that a second start does not leave the check running twice a
    // second.
    Boot::OnSecondTick().Remove(this, &Backend::CheckMoraleUpdate);
    Boot::OnSecondTick().Add(this, &Backend::CheckMoraleUpdate);
    Initialized.Raise();
}

// `onDone` hears false only from the two refusals below. After that it is called once the log-in
// sequence has completed, with true. `forceLogin` overrides the second refusal, not the missing
// controller.
void Backend::ReAuth(std::function<void(bool, const std::string&)> onDone, bool forceLogin) {
    if (!onDone) onDone = [](bool, const std::string&) {};
    if (!_authController) {
        Log::Error("ReAuth: Cannot regain tokens, PlayerData or AuthController is null!");
        return onDone(false, "Cannot regain tokens, Backend.PlayerData or Backend.AuthController is null!");
    }
    if (_authController->InAuthProcess() && !forceLogin) {
        Log::Warning("ReAuth: Auth service is currently awaiting auth response, aborting reauth");
        return onDone(false, "Auth service is currently awaiting auth response");
    }
    // Must come before InitAuth, which replaces the controller whose cache is to be cleared.
    _authController->ClearTokenCache();
    _authController = InitAuth();

    if (const auto earlier = _reAuth.lock()) earlier->Abandon();
    const auto logIn = std::make_shared<ProcSequenceCommands>();
    logIn->Add<AuthUserCommand>(*this);
    logIn->AllCommandsDone.Add(*this, [onDone] { onDone(true, ""); });
    _reAuth = logIn;
    logIn->StartExecute();
}

void Backend::SetUser(const std::string& authData) {
    _authController->Login(
        authData, [this](const Models::JsonValue& document, bool crossed) { TakeLogInDocument(document, crossed); });
}

void Backend::TakeLogInDocument(const Models::JsonValue& document, bool crossed) {
    // The same player's document, which may hold a change that crossed the log-in or lack it: her copy stays as it
    // is, and follows the backend's once no change is on its way.
    if (crossed && _playerData.HasUser() && _playerData.Find("_id") == document.Find("_id")) {
        Log::Info("Backend: another change crossed the log-in, so the player is read again");
        return _unsentResults->FollowBackend();
    }
    _playerData.SetUser(document);
}

void Backend::SetUserWithTokenAndAndroidID(const std::string& token, const std::string& deviceId) {
    LogInWithToken(_authController, token, deviceId);
}

void Backend::LogInWithToken(const std::shared_ptr<IAuthController>& controller, const std::string& token,
                             const std::string& deviceId) {
    // The controller is captured weakly, since a strong pointer in a callback that it may hold
    // itself would keep it alive for good.
    const auto onLogin = [this, loggedIn = std::weak_ptr(controller)](const Models::JsonValue& document, bool crossed) {
        // The controller takes over only now that its log-in has succeeded, and before the
        // document is taken, so that any request this leads to goes out under the new account.
        _authController = loggedIn.lock();
        TakeLogInDocument(document, crossed);
        // Another account, or one that has played elsewhere, is at a level of its own.
        if (!_commonData.Levels.empty()) _playerData.OnCommonDataLoaded();
    };
    const auto onFail = [](const std::string& reason) {
        Log::Warning("SetUserWithTokenAndAndroidID: Could not login user! reason = {}", reason);
    };
    // The reference cast throws for another kind of controller, so callers must pass one made for
    // Google.
    dynamic_cast<GoogleAuthController&>(*controller).LoginWithGTokenAndDeviceId(token, deviceId, onLogin, onFail);
}

void Backend::NoticeTokenLogIn() {
    LoggedInByToken.Raise();
}

void Backend::BindMyAccountWithGoogle(std::function<void()> success, std::function<void()> fail) {
    Host().Get<GoogleSignIn>().Authenticate(Guard([=, this](const std::optional<std::string>& identityToken) {
        if (identityToken) {
            Log::Info("SUCCESS AQUIRED GOOGLE TOKEN");
            return BindGoogle(*identityToken, success, fail);
        }
        Log::Error("FAIL AQUIRED GOOGLE TOKEN");
        if (fail) fail();
    }));
}

// The player's requests go on under the present controller until the new one has a token to take over with.
void Backend::BindGoogle(const std::string& identityToken, std::function<void()> success, std::function<void()> fail) {
    // The member keeps the new controller alive during the log-in, since the log-in callback holds
    // it only weakly. Its handlers are added before the log-in begins, so that no outcome is
    // missed.
    _binding = MakeController<GoogleAuthController>(_http);
    _binding->OnLogin.Add(*this, [success] {
        Log::Info("SUCCES BIND PROFILE");
        if (success) success();
    });
    _binding->OnFail.Add(*this, [fail] {
        Log::Error("FAIL BIND PROFILE");
        if (fail) fail();
    });
    LogInWithToken(_binding, identityToken, CoreServices::DeviceID());
}

void Backend::UnbindGoogle() {
    Host().Get<GoogleSignIn>().SignOut();
}

}  // namespace Quorvane
