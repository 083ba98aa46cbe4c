#pragma once

#include "apps/game/GameOptions.h"
#include "core/Game.h"

namespace Server {
class Host;
class HeldPorts;
}  // namespace Server

namespace Quorvane {

/// One run of the game: its engine and, unless it plays on a hosted backend, the servers that it brings along.
/// Everything here throws one line fit for the player.
class GameProcess {
public:
    GameProcess(GameOptions options, const IClock& clock);
    ~GameProcess();

    Engine& GetEngine() { return *_engine; }
    std::filesystem::path ServerDataDir() const { return _options.dataDir / "server"; }

    /// Starts the servers and loads the first scene with the next frame.
    void Start();

    /// The embedded servers come back on the ports they had, which are held for them while they are stopped.
    void StartServers();
    void StopServers();

private:
    GameOptions _options;
    const IClock& _clock;
    int _backendPort = 0;
    uint16_t _roomsPort = 0;
    std::unique_ptr<Server::Host> _servers;
    std::unique_ptr<Server::HeldPorts> _heldPorts;
    std::unique_ptr<GameEngine> _engine;
};

}  // namespace Quorvane
