#pragma once

#include <optional>

#include "content/Content.h"
#include "core/events/Messages.h"
#include "game/App.h"
#include "game/StartGame.h"
#include "platform/device/Device.h"
#include "platform/http/HttpClient.h"
#include "platform/render/Display.h"
#include "platform/scene/Workers.h"
#include "platform/storage/Preferences.h"
#include "server/HeldPorts.h"
#include "server/Host.h"
#include "support/StoredPlayer.h"
#include "support/TempFolder.h"
#include "tutorial/TutorialProgress.h"
#include "ui/framework/PopupWindowService.h"

/// The real game on a real backend, for tests that need to reach inside it. What a player can see and do is tested
/// in tests/play.
class WholeGame {
public:
    /// What a room server of another machine would be given to reach this backend.
    static constexpr char RoomKey[] = "room-key";

    WholeGame() { StartServers(); }

    /// The servers come back on the port they had.
    void StartServers() {
        held.reset();
        // Like the game's own backend, which only its game reaches: the captains of a test all come from one address.
        servers.emplace(Server::HostOptions{.dataDir = folder.Path() / "server",
                                            .address = {.port = _port},
                                            .roomKey = RoomKey,
                                            .seed = 1,
                                            .newcomers = Server::NewcomerLimits::None()},
                        clock);
        _port = servers->BackendPort();
    }
    /// Out of reach, the backend's port held for it until it starts again.
    void StopServers() {
        servers.reset();
        held.emplace(Server::HttpHostOptions{}.host, _port, 0);
    }
    std::string BackendUrl() const { return fmt::format("http://127.0.0.1:{}/", _port); }

    /// A new run of the game on the same data folder, for a player who has the terms and the tutorial behind them.
    /// Nothing happens before the first frame.
    /// In a window of `window` pixels where one is given.
    void Launch(uint64_t seed = 1, std::optional<glm::ivec2> window = {}) {
        using namespace Quorvane;
        engine.emplace(EngineOptions{.dataDir = folder.Path(), .clock = &clock, .seed = seed});
        if (window)
            engine->Emplace<Platform::Display>(Platform::DisplayOptions{.width = window->x, .height = window->y});
        StartTheGame(BackendUrl());
    }

    /// A new run like `Launch`'s, for a captain whose record `edit` writes while the servers are down; the game reaches
    /// the backend at the address that `reachedAt` gives once they are up again (a proxy before it, say), or directly.
    /// Whether it came up in the port.
    [[nodiscard]] bool LaunchEditedToPort(const std::function<void(Server::Account&)>& edit,
                                          const std::function<std::string()>& reachedAt = {}) {
        using namespace Quorvane;
        engine.emplace(EngineOptions{.dataDir = folder.Path(), .clock = &clock, .seed = 1});
        StopServers();
        Server::EditStoredPlayer(folder.Path() / "server", engine->Get<Platform::Device>().Id(), clock, edit);
        StartServers();
        StartTheGame(reachedAt ? reachedAt() : BackendUrl());
        return ReachPort();
    }

    /// Whether the port came up.
    [[nodiscard]] bool ReachPort() {
        bool arrived = false;
        const Subscription arrival =
            Quorvane::Messenger::Common().Subscribe<Quorvane::GameStarted>([&] { arrived = true; });
        return PlayUntil([&] { return arrived; });
    }

    /// A new run for a captain with `battles` behind her, enough that her battles are fought online: her record is
    /// written while the servers are down, and the game comes up in the port.
    [[nodiscard]] bool LaunchSeasonedToPort(int battles) {
        Launch();
        StopServers();
        Server::EditStoredPlayer(
            folder.Path() / "server", engine->Get<Platform::Device>().Id(), clock,
            [battles](Server::Account& account) { account.player.Update("statistics/battles", battles); });
        StartServers();
        return ReachPort();
    }

    /// A new run that has come up in the port and let its screens settle: where most tests of the port begin.
    [[nodiscard]] bool LaunchToPort() {
        Launch();
        if (!ReachPort()) return false;
        Play(0.5);
        return true;
    }

    /// Closes the popups with which the port greets a player; they would take the taps and the back key first.
    static void ClosePopups() {
        while (auto* popup = Quorvane::App::PopupWindowService().CurrentPopup()) popup->Close();
    }

    /// Requests in flight finish before the clock moves on.
    void Frame() {
        engine->Get<Platform::HttpClient>().FinishAll();
        engine->Get<Platform::Workers>().WaitForAll();
        clock.Advance(TimeSpan::FromSeconds(1.0 / 60));
        engine->RunFrame(1.0 / 60);
    }
    void Play(double seconds) {
        for (long frames = std::lround(seconds * 60); frames > 0; --frames) Frame();
    }
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, double seconds = 30) {
        for (long frames = std::lround(seconds * 60); frames > 0 && !condition(); --frames) Frame();
        return condition();
    }

    TempFolder folder;
    ManualClock clock;
    std::optional<Server::Host> servers;
    std::optional<Server::HeldPorts> held;
    std::optional<Quorvane::GameEngine> engine;

    /// Starts the game of an engine already made, with the terms accepted and the tutorial done, at that backend.
    void StartTheGame(const std::string& backendUrl) {
        using namespace Quorvane;
        engine->Get<Preferences>().SetString("terms_of_use_accepted", "true");
        TutorialProgress().SetCurrentStep(TutorialEnums::Finished);
        RegisterContent(*engine);
        StartGame({.backendUrl = backendUrl});
    }

private:
    int _port = 0;
};
