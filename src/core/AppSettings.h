#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GameEnums.h"

namespace Quorvane {

struct RoomProps;

/// One backend.
struct ServerParams {
    /// Ends with "/": every path is appended as it is.
    std::string backend;
    std::string roomServer;
};

/// The backends of one deployment, in the order in which they are tried.
struct ServerConfig {
    ServerType serverType = ServerType::Stage;
    std::vector<ServerParams> serversParams;
};

/// Where the game finds its backends, and the switches for trying battles out.
struct AppSettings {
    std::vector<ServerConfig> servers;
    MapsBattle mapBattle = MapsBattle::Map_Battle_Barbados;
    bool skipStartWnd = true;
    /// The next port load goes straight on into a battle.
    bool goBattle = false;
    bool battleLog = false;
    /// Battles use `mapBattle` and `roomProps` instead of what the match chose.
    bool useRoomProps = false;
    std::shared_ptr<RoomProps> roomProps;
};

/// Lets a developer log in as another device.
struct DebugSettings {
    bool useFakeDeviceId = false;
    std::string fakeDeviceId;

    bool UseFakeDeviceId() const { return useFakeDeviceId && !fakeDeviceId.empty(); }
    const std::string& FakeDeviceId() const { return fakeDeviceId; }
};

}  // namespace Quorvane
