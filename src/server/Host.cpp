/*
 * Builds the backend, the room server or both, as the options ask, and connects them. The backend
 * is made first, because the room server reports to it through _battleBackend. The list of room
 * servers is handed to the backend last, once the local one is running and its port is known.
 */
#include "server/Host.h"

#include "server/rest/BackendServer.h"
#include "server/rest/HttpTransport.h"
#include "server/rest/RestBattleBackend.h"
#include "server/rest/Secrets.h"
#include "server/rooms/RoomServer.h"

namespace Server {

std::filesystem::path Host::KeptResultsFolder(const std::filesystem::path& dataDir) {
    return dataDir / "room-results";
}

Host::Host(HostOptions options, const IClock& clock) {
    if (options.roomKey.empty()) {
        // A key made up here is known to this process alone, so it serves only when both halves
        // run in it.
        if (!options.runBackend || !options.runRooms)
            throw std::runtime_error("A backend and a room server that run apart need one room key");
        options.roomKey = Secrets::Generate();
    }

    if (options.runBackend) {
        const RestApiOptions api{options.dataDir, options.roomKey, options.seed, options.revision, options.newcomers};
        _backend = std::make_unique<BackendServer>(api, options.address, clock);
    }
    if (options.runRooms) {
        // With both in one process, requests go straight to the backend's handler and skip HTTP.
        const Transport direct = [this](const Request& request) { return _backend->Api().Handle(request); };
        _battleBackend = std::make_unique<RestBattleBackend>(_backend ? direct : HttpTransport(options.backendUrl),
                                                             options.roomKey, KeptResultsFolder(options.dataDir));
        _rooms = std::make_unique<RoomServer>(
            RoomServerOptions{.address = options.address.host,
                              .port = options.roomsPort,
                              .seed = options.seed,
                              .maxMatchSeconds = options.maxMatchSeconds.value_or(DefaultMaxMatchSeconds),
                              .test = options.test},
            *_battleBackend, clock);
        // Asks the running server for its port, since options.roomsPort may be 0.
        options.otherRooms.push_back({.port = RoomsPort()});
    }
    if (_backend) _backend->Api().SetRoomHosts(options.otherRooms);
}

// In this order, so that the results of battles cut short still reach the backend.
Host::~Host() {
    // The room server refers to _battleBackend, so it goes first. _backend outlives both, as it is
    // destroyed with the members after this body.
    _rooms.reset();
    _battleBackend.reset();
}

int Host::BackendPort() const {
    return _backend ? _backend->Port() : 0;
}

uint16_t Host::RoomsPort() const {
    return _rooms ? _rooms->Port() : 0;
}

}  // namespace Server
