#pragma once

#include "core/AppSettings.h"
#include "core/Game.h"
#include "core/ModelNames.h"
#include "game/App.h"

namespace Moravel::Rest::Contracts {
struct SettingsResponse;
}

namespace Quorvane {

/// Finds a backend that answers, and the room server to go with it.
class BackendDiscovery final : public Component {
public:
    /// A backend has answered and `App::BackendServer` is its address; one of these two follows.
    Event<> Found;
    Event<> ClientIsTooOld;

    /// Asks the deployment's backends in turn, round and round until one answers, waiting between rounds.
    void SetupBackendService();
    /// Chooses the room server anew from the backend's present settings.
    void RefreshRoomServers();

    /// The hosts for this client's revision; none when the backend names none.
    static std::vector<std::string> GetRoomServers(const Rest::SettingsResponse& settings);

private:
    void ReportOwnAddress();
    Routine AskInTurn(std::vector<ServerParams> backends);
    void OnSettings(const std::string& backend, const Rest::SettingsResponse& settings);
    void OnSettingsFailed(const std::string& backend, const std::string& error);
    bool CheckVersion(const Rest::SettingsResponse& settings);
    void ChooseRoomServer(const Rest::SettingsResponse& settings);

    bool _backOk = false;
    bool _endAction = false;
    int _failCount = 0;
};

}  // namespace Quorvane
