#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/Clock.h"
#include "base/Version.h"
#include "server/rest/HttpHost.h"
#include "server/rest/Newcomers.h"
#include "server/rest/RoomHost.h"
#include "server/rooms/RoomContext.h"

namespace Server {

class BackendServer;
class RestBattleBackend;
class RoomServer;

struct HostOptions {
    std::filesystem::path dataDir;
    /// Where the backend listens. The room server listens on the same host.
    HttpHostOptions address;
    /// 0 for any free port, outside the ephemeral range (base/ListenPorts.h).
    uint16_t roomsPort = 0;

    bool runBackend = true;
    bool runRooms = true;
    /// The backend of a room server that runs alone.
    std::string backendUrl;
    /// Shared by a backend and its room servers. Made up when both run here and none is given.
    std::string roomKey;
    /// Room servers on other machines, for the backend to list.
    std::vector<RoomHost> otherRooms;

    std::optional<uint64_t> seed;
    /// The longest a battle of this room server may last, in seconds: `DefaultMaxMatchSeconds`, an hour, if none.
    std::optional<int> maxMatchSeconds;
    int revision = ClientRevision;
    NewcomerLimits newcomers;
    RoomTestSetup test;
};

/// The backend and the room server of one process, wired to each other. They run on threads of their own until this
/// is destroyed.
class Host {
public:
    /// Throws one line fit for whoever started the program.
    Host(HostOptions options, const IClock& clock);
    ~Host();

    /// Where the room server keeps the results that its backend has not stored yet.
    static std::filesystem::path KeptResultsFolder(const std::filesystem::path& dataDir);

    /// 0 for a service that does not run here.
    int BackendPort() const;
    uint16_t RoomsPort() const;

private:
    std::unique_ptr<BackendServer> _backend;
    std::unique_ptr<RestBattleBackend> _battleBackend;
    std::unique_ptr<RoomServer> _rooms;
};

}  // namespace Server
