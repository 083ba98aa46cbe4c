/*
 * Sets up one run of the game and looks after the servers inside it. The constructor readies the
 * data folder, the log and the engine; Start then brings up the servers, unless a backend was
 * named, and hands the address to StartGame. StartServers and StopServers may alternate: the ports
 * pass between the running host and the object that holds them, and their numbers stay in the two
 * port fields.
 */
#include "apps/game/GameProcess.h"

#include <unistd.h>

#include <csignal>

#include "content/Content.h"
#include "game/StartGame.h"
#include "platform/input/Input.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Widgets.h"
#include "server/HeldPorts.h"
#include "server/Host.h"
#include "server/rest/Database.h"

namespace Quorvane {
namespace {

void RequireWritableFolder(const std::filesystem::path& folder) {
    // 8 << 20 bytes, which is 8 MiB.
    constexpr uintmax_t RoomNeeded = 8 << 20;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || access(folder.c_str(), W_OK) != 0) {
        throw std::runtime_error(
            fmt::format("Cannot write to {}: choose another folder with --data-dir", folder.string()));
    }
    if (std::filesystem::space(folder).available < RoomNeeded) {
        throw std::runtime_error(fmt::format("The disk that holds {} is full", folder.string()));
    }
}

}  // namespace

GameProcess::GameProcess(GameOptions options, const IClock& clock) : _options(std::move(options)), _clock(clock) {
    // Writing to a connection that the other side has closed would otherwise end the process; now
    // the write fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    if (_options.dataDir.empty()) _options.dataDir = DefaultDataFolder();
    // Comes before the log and the engine, which both get this folder.
    RequireWritableFolder(_options.dataDir);
    Log::AddFile(_options.dataDir / "game.log");

    _engine = std::make_unique<GameEngine>(EngineOptions{_options.dataDir, &clock, _options.seed});
    _engine->Emplace<Display>(_options.display);
    _engine->Get<Input>();
    _engine->Get<Widgets>();
    _engine->Get<Preferences>();
    RegisterContent(*_engine);
}

GameProcess::~GameProcess() = default;

void GameProcess::Start() {
    std::string backend = _options.backend;
    if (backend.empty()) {
        StartServers();
        backend = fmt::format("http://127.0.0.1:{}", _backendPort);
    }
    if (!backend.ends_with('/')) backend += '/';
    StartGame({.backendUrl = backend, .roomHost = _options.rooms});
}

void GameProcess::StartServers() {
    if (_servers) return;
    // The held ports must be let go before the host asks for the same numbers.
    _heldPorts.reset();
    try {
        _servers = std::make_unique<Server::Host>(
            Server::HostOptions{
                .dataDir = ServerDataDir(),
                .address = {.port = _backendPort},
                .roomsPort = _roomsPort,
                .seed = _options.seed,
                .revision = _options.backendRevision,
                // Only this game reaches it.
                .newcomers = Server::NewcomerLimits::None(),
            },
            _clock);
    } catch (const Server::FileInUse&) {
        // The players' store of the built-in backend is held by the copy that runs: its folder means nothing to a
        // player who started the game twice.
        throw std::runtime_error(
            "Quorvane is already running: close it before starting it again, or give this copy a data folder of its "
            "own with --data-dir.");
    }
    // Both fields are 0 at the first start. Keeping what the host reports makes a later start ask
    // for the same ports, so the address given to StartGame stays valid.
    _backendPort = _servers->BackendPort();
    _roomsPort = _servers->RoomsPort();
}

void GameProcess::StopServers() {
    if (!_servers) return;
    // The host goes first, since its ports cannot be held while it still has them.
    _servers.reset();
    _heldPorts = std::make_unique<Server::HeldPorts>(Server::HttpHostOptions{}.host, _backendPort, _roomsPort);
}

}  // namespace Quorvane
