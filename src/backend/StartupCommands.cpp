/*
 * Carries out the backend's start-up in separate steps, which hand control on by reporting done,
 * some at once and some from a callback. The log-in step waits for its controller's events; the
 * group and server requests report done on failure as well, whereas the static data load repeats
 * until it succeeds. Verification and the win bonus reminder finish within their own call. Loading
 * and verification also raise the shared loading progress, to 0.3 and then 0.35.
 */
#include "backend/StartupCommands.h"

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/INotificationService.h"
#include "backend/auth/AuthControllers.h"
#include "backend/auth/ILoginForm.h"
#include "backend/data/CommonDataLoader.h"
#include "base/Version.h"
#include "core/CoreServices.h"
#include "core/analytics/AnalyticsSink.h"
#include "core/boot/Boot.h"
#include "core/localization/Localization.h"
#include "model/rest/AuthContracts.h"
#include "model/rest/RestContracts.h"

namespace Quorvane {

void AuthUserCommand::DoCommand() {
    Log::Info("AuthUserCommand: DoCommand()");
    IAuthController& auth = *_backend.AuthController();
    // Both handlers are added before the user is set below, so a controller that answers during
    // that call still finds them.
    auth.OnLogin.Add(this, &AuthUserCommand::Auth_OnLogin);
    auth.OnFail.Add(this, &AuthUserCommand::Auth_OnFail);

    if (dynamic_cast<UniversalAuthController*>(&auth)) {
        Log::Info("SocialAuth: current _auth is UniversalAuthController. Set empty user");
        _backend.SetUser("");
        SendEventNow("starting_UseUniversalAuthController");
    } else {
        Log::Info("SocialAuth: current _auth is NOT UniversalAuthController. Set user with token");
        _backend.SetUserWithTokenAndAndroidID(Rest::NoToken, CoreServices::DeviceID());
    }
}

void AuthUserCommand::Login_OnLogin() {
    ILoginForm& form = CoreServices::Require<ILoginForm>();
    form.OnLogin.RemoveAll(*this);
    form.Close();
    Log::Info("Backend: Dev Auth");
    // The login and password are read after the form is closed, so the form object has to outlive
    // its closing. They are joined by a colon: "ann" and "x1" give "ann:x1".
    _backend.SetUser(Format("{0}:{1}", form.Login(), form.Password()));
}

void AuthUserCommand::Auth_OnLogin() {
    CancelCallbacks();
    // The backend hears of the log-in before done is reported, so whatever that report starts runs
    // after it.
    _backend.LogInSucceeded();
    OnDoneCommand();
}

void AuthUserCommand::Auth_OnFail(const std::string& text) {
    CancelCallbacks();
    _backend.RetryLogIn(text);
}

void CheckUserGroupCommandClass::DoCommand() {
    if (!_backend.Group().empty()) return OnDoneCommand();

    const auto onGroup = [this](const std::string& group) {
        Log::Info("got group from server: {}", group);
        // Only until the view is next rebuilt: the backend keeps it, and the next log-in brings it in the document.
        _backend.PlayerData().SetViewGroup(group);
        // The group is set and the versions are cleared before done is reported, so a static data
        // load that starts after this step sees both.
        _backend.StaticData().ClearVersions();
        OnDoneCommand();
    };
    const auto onFailure = [this](const std::string& error) {
        Log::Error("FAIL TO GET GROUP {}", error);
        OnDoneCommand();
    };
    _backend.Api().SendPost(CoreServices::BackendServer() + "api/Player/group",
                            Json::Serialize(Rest::GroupRequest{GameVersion}), Guard(onGroup), Guard(onFailure));
}

void LoadStaticDataCommand::DoCommand() {
    SendDiagnostic("starting_LoadStaticData");
    Load();
}

// Success ends the command through `Done()`. The error path sets no limit on attempts and does not
// report done, so the step lasts until one load succeeds.
void LoadStaticDataCommand::Load() {
    _backend.StaticData().UpdateAll(Done(), Guard([this](const std::string& error) {
                                        Boot::WaitTime(1, *this, [this] { Load(); });
                                        SendDiagnostic("starting_LoadStaticData_Failure", {{"error", error}});
                                    }));
    // Raised as soon as `UpdateAll` returns, not from its success callback: 0.3 means that a load
    // was asked for, and a retry raises the same value again.
    _backend.LoadingProgress.Raise(0.3f);
}

void VerifyStaticDataCommand::DoCommand() {
    SendDiagnostic("starting_VerifyStaticData");
    _backend.StaticData().VerifyStaticDataAndBuildMaps();
    _backend.LoadingProgress.Raise(0.35f);
    OnDoneCommand();
}

void UpdateNotificationsCommand::DoCommand() {
    SetBonusNotification();
    OnDoneCommand();
}

void UpdateNotificationsCommand::SetBonusNotification() {
    const Models::PlayerData& player = BackendServices::PlayerData();
    const auto& perPeriod = player.Player().Awards.WinBonus.PerPeriod;
    // Leaving here, before the cancel below, keeps a reminder that is already scheduled.
    if (!perPeriod || perPeriod->Time == DateTime{}) return;

    INotificationService& notifications = CoreServices::Require<INotificationService>();
    // Cancelled ahead of the remaining checks, so a period of 0 or less, or a next time already
    // passed, leaves no reminder behind.
    notifications.CancelNotification(NotificationType::WinBonus);
    const Models::TimePeriodCounter& counter = BackendServices::CommonData().Awards.WinBonus.Counters.PerTimePeriod;
    if (counter.Period <= 0) return;

    const DateTime next = counter.GetNextTime(player, perPeriod);
    if (next < player.Now()) {
        return Log::Error("Next time notification is passed {}, now={}", next.ToLocal().ToString(),
                          player.Now().ToLocal().ToString());
    }
    // The check above compares times on the player's clock; the conversion to local time is made
    // only for the notification. The period counts seconds, so 3600 becomes a span of one hour.
    notifications.SendNotification(NotificationType::WinBonus, Loc("win_bonus_popup_1"), Loc("win_bonus_popup_2"),
                                   next.ToLocal(), TimeSpan::FromSeconds(counter.Period));
}

void FindBestServerCommand::DoCommand() {
    SendDiagnostic("starting_FindBestServer");
    const auto onError = [this](const std::string& error) {
        Log::Error("ERROR {}", error);
        SendDiagnostic("starting_FindBestServer_CantGetServer", {{"error", error}});
        OnDoneCommand();
    };
    // Success reports done one frame later, while a failure reports it straight from `onError`.
    _backend.Api().GetServers(Guard([this](const auto&) { Boot::WaitFrames(1, Done()); }), Guard(onError));
}

}  // namespace Quorvane
