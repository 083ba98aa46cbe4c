/*
 * Finds a backend that answers, then starts the choice of a room server from its settings.
 * SetupBackendService picks the configured deployment and starts AskInTurn, which sends one
 * request at a time and sleeps until OnSettings or OnSettingsFailed sets `_endAction`; `_backOk`
 * ends the loop. A good answer raises either Found or ClientIsTooOld, and room servers are
 * considered only after Found. RefreshRoomServers later repeats the request to the backend already
 * chosen.
 */
#include "game/startup/BackendDiscovery.h"

#include <algorithm>

#include "backend/ReadAnswer.h"
#include "backend/http/HttpAdv.h"
#include "base/Format.h"
#include "base/RetryWait.h"
#include "base/Strings.h"
#include "core/boot/Bootstrapper.h"
#include "game/App.h"
#include "game/startup/RoomServerChoice.h"
#include "model/rest/RestContracts.h"
#include "platform/http/HostLookup.h"
#include "services/analytics/Analytics.h"

namespace Quorvane {
namespace {

Rest::SettingsResponse ParseSettingsAnswer(const std::string& answer) {
    const auto json = Models::JsonValue::Parse(answer);
    // Valid JSON of another shape, such as a bare list, must fail too, so that the next backend
    // gets its turn.
    if (!json.IsObject()) throw Models::JsonError("the settings are not an object");
    Log::Info("ParseSettingsAnswer: SUCCESS {}", answer);
    return Json::Convert<Rest::SettingsResponse>(json, Models::JsonProfile::Defaults);
}

/// An answer that is not the settings, such as a hotel's log-in page, is a failure like any other.
void GetSettings(const std::string& backend, std::function<void(const Rest::SettingsResponse&)> onSettings,
                 TextCallback onFailure) {
    App::Http().SendGet(backend + "Api/new/settings", {},
                        ReadAnswer(std::move(onSettings), onFailure, ParseSettingsAnswer), onFailure);
}

}  // namespace

void BackendDiscovery::SetupBackendService() {
    ReportOwnAddress();
    const ServerType type = Bootstrapper::Instance().serverType;
    const auto& deployments = App::AppSettings().servers;
    const auto deployment = std::ranges::find(deployments, type, &ServerConfig::serverType);
    // An empty list has to stop here as well: AskInTurn takes remainders by its size, which must
    // not be zero.
    if (deployment == deployments.end() || deployment->serversParams.empty())
        return Log::Error("No servers for type {}", EnumName(type));
    StartRoutine(AskInTurn(deployment->serversParams));
}

void BackendDiscovery::ReportOwnAddress() {
    const auto addresses = OwnAddresses();
    const std::string address = addresses.empty() ? "" : addresses.back();
    // IPv6 addresses are written with colons and plain IPv4 ones with dots, so a colon tells them
    // apart.
    const bool isIPv6 = Strings::Contains(address, ":");
    Log::Info("{} SetupBackendService: my IP = {}, is it v6 = {}", GetNode().Name(), address, ToText(isIPv6));
    SendDiagnostic("starting_GetServiceSettings", {{"IP", address}, {"isIPv6", isIPv6}});
}

// The backends are asked one frame apart; after a round in which none answered, the next waits, longer after each
// such round, so that a wrong address or a backend that is down is not asked every frame.
Routine BackendDiscovery::AskInTurn(std::vector<ServerParams> backends) {
    int failedRounds = 0;
    for (size_t turn = 0; !_backOk; ++turn) {
        co_await Wait::NextFrame();
        // With three backends, turns 0, 1 and 2 ask each of them once, and turn 3 begins again
        // with the first.
        const std::string& backend = backends[turn % backends.size()].backend;
        // Reset before the request goes out. Done afterwards, it could wipe out an answer that
        // came at once, and the wait below would not end.
        _endAction = false;
        GetSettings(backend, Guard(std::bind_front(&BackendDiscovery::OnSettings, this, backend)),
                    Guard(std::bind_front(&BackendDiscovery::OnSettingsFailed, this, backend)));
        co_await Wait::Until([this] { return _endAction; });
        // Only the last turn of a failed round reaches the pause: with three backends, turn 2
        // gives (2 + 1) % 3 = 0.
        if (_backOk || (turn + 1) % backends.size() != 0) continue;
        co_await Wait::Seconds(RetryWait(++failedRounds));
    }
}

void BackendDiscovery::OnSettings(const std::string& backend, const Rest::SettingsResponse& settings) {
    Log::Info("Got settings from backend: {}", backend);
    // Set before the events are raised, so that their handlers can already use the address.
    App::SetBackendServer(backend);
    _backOk = true;
    _endAction = true;
    // A client that is too old still counts as answered, so no other backend is asked, and no room
    // server is chosen.
    if (!CheckVersion(settings)) return ClientIsTooOld.Raise();

    Found.Raise();
    if (Bootstrapper::Instance().roomServerFromBack) ChooseRoomServer(settings);
}

void BackendDiscovery::OnSettingsFailed(const std::string& backend, const std::string& error) {
    _endAction = true;
    Log::Error("App: OnGetServerSettingsFailed() : {}", error);
    SendDiagnostic("starting_OnGetServerSettingsFailed",
                   {{"error", error}, {"failCount", ++_failCount}, {"failServer", backend}});
}

bool BackendDiscovery::CheckVersion(const Rest::SettingsResponse& settings) {
    _failCount = 0;
    SendDiagnostic("starting_OnGetServerSettingsComplete");
    const int revision = App::Version().revnum;
    // A client newer than the backend expects passes too: with Current at 120, revisions 120 and
    // 125 are accepted and 119 is not.
    if (revision >= settings.Current) return true;

    SendDiagnostic("starting_OnGetServiceSettingsComplete_DifferentVersion",
                   {{"server_version", settings.Current}, {"client_version", revision}});
    Log::Warning("App: OnGetServiceSettingsComplete(): Old App Version {}: expected {}", revision, settings.Current);
    return false;
}

// Uses the client's revision as the key if the answer lists it, and FallbackKey otherwise; on the
// stage, StageKey replaces either. An unlisted revision 57 thus reads key 1, or key 0 on the
// stage. The final check is needed because the replacement may be missing as well, and at() would
// throw.
std::vector<std::string> BackendDiscovery::GetRoomServers(const Rest::SettingsResponse& settings) {
    constexpr int StageKey = 0, FallbackKey = 1;
    int key = App::Version().revnum;
    Log::Info("App version: {}", key);
    if (!settings.Servers.contains(key)) {
        Log::Error("CANNOT RECEIVE SERVER LIST FOR THIS APP VERSION");
        key = FallbackKey;
    }
    if (Bootstrapper::Instance().serverType == ServerType::Stage) {
        Log::Info("Taking the room servers of the stage");
        key = StageKey;
    }
    if (settings.Servers.contains(key)) return settings.Servers.at(key);
    Log::Error("DID NOT RECEIVE ANY GAME SERVERS!");
    return {};
}

void BackendDiscovery::ChooseRoomServer(const Rest::SettingsResponse& settings) {
    StartRoutine(RoomServerChoice::SetBestServerByPing(GetRoomServers(settings)));
}

void BackendDiscovery::RefreshRoomServers() {
    if (!Bootstrapper::Instance().roomServerFromBack) return;
    // Goes straight to ChooseRoomServer, so a refresh neither checks the version nor raises Found
    // a second time.
    GetSettings(App::BackendServer(), Guard(std::bind_front(&BackendDiscovery::ChooseRoomServer, this)),
                [](const std::string&) {
                    Log::Error("FAILED TO RECEIVE GAME SERVERS");
                    Log::Error("DONT RECEIVED GAME SERVERS");
                });
}

}  // namespace Quorvane
