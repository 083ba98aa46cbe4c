#pragma once

#include <gmock/gmock.h>

#include <list>

#include "server/rooms/RoomServer.h"
#include "support/RoomServerFixtures.h"

namespace Server {

/// Real time, which a test can also push forward.
class SkippingClock final : public IClock {
public:
    DateTime UtcNow() const override { return _real.UtcNow().AddSeconds(static_cast<double>(_skipped) / 1000); }
    std::int64_t Milliseconds() const override { return _real.Milliseconds() + _skipped; }
    void Skip(int seconds) { _skipped += seconds * 1000; }

private:
    SystemClock _real;
    std::atomic<std::int64_t> _skipped = 0;
};

/// A real server on loopback, and players whose frames run on the test's thread.
class RoomServerFixture : public testing::Test, public Lifetime {
protected:
    RoomServerFixture() { Log::SetLevel(Log::Level::Error); }
    ~RoomServerFixture() override { Log::SetLevel(Log::Level::Info); }

    std::uint16_t Port() {
        if (!server) server.emplace(serverOptions, roomBackend ? *roomBackend : backend, serverClock);
        return server->Port();
    }

    ScriptedPlayer& Add(std::string name) { return players.emplace_back(std::move(name), clock); }

    ScriptedPlayer& Join(ScriptedPlayer& player, const std::string& version = "1.0") {
        player.Connect(Port(), version);
        Until([&] { return player.client.InRoom() || player.failure; });
        return player;
    }

    /// Runs frames until the condition holds. Throws when it does not within any sensible time.
    void Until(const std::function<bool()>& condition, int line = __builtin_LINE()) {
        for (const std::int64_t deadline = clock.Milliseconds() + 30'000; !condition();) {
            if (clock.Milliseconds() > deadline)
                throw std::runtime_error(fmt::format("Gave up waiting at line {}", line));
            EachFrame.Raise();
            for (ScriptedPlayer& player : players) {
                if (&player != frozen) player.client.Update();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    /// Waits until all that `from` has sent was handled, and the outcome has reached `to`.
    void Settle(ScriptedPlayer& from, ScriptedPlayer& to) {
        constexpr std::uint8_t Marker = 200;
        bool arrived = false;
        const Subscription listening = to.client.EventReceived.Subscribe(
            [&](std::uint8_t code, const Rooms::Bytes&, int) { arrived = arrived || code == Marker; });
        from.client.RaiseEvent(Marker, {}, true, {{to.Id()}});
        Until([&] { return arrived; });
    }

    /// Ends the gathering, and runs until the two are fighting: the first with bot 3, against the second with bot 4.
    void StartBattle(ScriptedPlayer& first, ScriptedPlayer& second) {
        Until([&] { return !second.Heard<Contracts::GatheringEvent>().empty(); });
        serverClock.Skip(10);
        Until([&] { return first.ShipOf(2) && second.ShipOf(1) && second.ShipOf(4); });
        // Only a battle in play answers this.
        Until([&] {
            first.Send(BattleFixtures::Ram(1, 3, 0));
            Settle(first, first);
            return !first.Heard<Contracts::HealthAfterCollisionEvent>().empty();
        });
    }

    static void Sink(ScriptedPlayer& sender, int shooter, int target) {
        for (int ball = 0; ball < 3; ++ball) {
            sender.Send(BattleFixtures::Shot(shooter));
            sender.Send(BattleFixtures::Hit(shooter, target));
        }
    }

    SystemClock clock;
    SkippingClock serverClock;
    FakeBattleBackend backend;
    IBattleBackend* roomBackend = nullptr;  // Instead of the fake one.
    RoomServerOptions serverOptions{.seed = 1};
    std::optional<RoomServer> server;
    std::list<ScriptedPlayer> players;
    const ScriptedPlayer* frozen = nullptr;  // As silent as a killed process.
    Event<> EachFrame;
};

}  // namespace Server
