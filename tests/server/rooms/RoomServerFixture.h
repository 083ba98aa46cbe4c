#pragma once

#include <gmock/gmock.h>

#include <list>

#include "server/rooms/RoomServer.h"
#include "support/RoomServerFixtures.h"

namespace Server {

/// The players' time: the real clock's, or, once a test asks for it, time that moves on by a fixed step with each
/// frame the test runs. A frame then lasts at least its step of real time, so that this time never runs ahead of the
/// network's, while a frame that a busy machine stalls is, to what it computes, as long as any other.
class FrameClock final : public IClock {
public:
    DateTime UtcNow() const override {
        if (_stepMs == 0) return _real.UtcNow();
        return _steppedFrom.load().AddSeconds(static_cast<double>(_stepped - _steppedAt) / 1000);
    }
    std::int64_t Milliseconds() const override { return _stepMs == 0 ? _real.Milliseconds() : _stepped.load(); }

    /// Before anything reads this clock on another thread.
    void StepEachFrame(int milliseconds) {
        _steppedFrom = _real.UtcNow();
        _steppedAt = _stepped = _real.Milliseconds();
        _stepMs = milliseconds;
    }
    int StepMs() const { return _stepMs; }
    void EndFrame() { _stepped += _stepMs; }

private:
    SystemClock _real;
    std::atomic<int> _stepMs = 0;
    std::atomic<DateTime> _steppedFrom{};
    std::int64_t _steppedAt = 0;
    std::atomic<std::int64_t> _stepped = 0;
};

/// Another clock's time, which a test can also push forward.
class SkippingClock final : public IClock {
public:
    explicit SkippingClock(const IClock& base) : _base(base) {}
    DateTime UtcNow() const override { return _base.UtcNow().AddSeconds(static_cast<double>(_skipped) / 1000); }
    std::int64_t Milliseconds() const override { return _base.Milliseconds() + _skipped; }
    void Skip(int seconds) { _skipped += seconds * 1000; }

private:
    const IClock& _base;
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

    /// A player whose connect waits to be answered, or refused, for as long as a test does: that it is answered at
    /// all is what the tests check, not how soon a busy machine gets round to it.
    ScriptedPlayer& Add(std::string name) {
        ScriptedPlayer& player = players.emplace_back(std::move(name), clock);
        player.client.Settings.ConnectTimeoutMs = NeverMs;
        return player;
    }

    ScriptedPlayer& Join(ScriptedPlayer& player, const std::string& version = "1.0") {
        player.Connect(Port(), version);
        Until([&] { return player.client.InRoom() || player.failure; });
        return player;
    }

    /// Runs frames until the condition holds, however long a busy machine takes to get there: what a test checks is
    /// what happens, and the suite's deadline ends one that waits for what never comes. Every half minute of waiting
    /// says where, so that such an end names the line.
    void Until(const std::function<bool()>& condition, int line = __builtin_LINE()) {
        const SystemClock real;
        const std::int64_t start = real.Milliseconds();
        for (std::int64_t told = start; !condition();) {
            if (real.Milliseconds() - told >= 30'000) {
                told = real.Milliseconds();
                fmt::print(stderr, "Still waiting at line {} after {} s\n", line, (told - start) / 1000);
            }
            EachFrame.Raise();
            for (ScriptedPlayer& player : players) {
                if (&player != frozen) player.client.Update();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(std::max(2, clock.StepMs())));
            clock.EndFrame();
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

    /// Longer than the suite lets any test run.
    static constexpr int NeverMs = 3'600'000;

    FrameClock clock;
    SkippingClock serverClock{clock};
    FakeBattleBackend backend;
    IBattleBackend* roomBackend = nullptr;  // Instead of the fake one.
    RoomServerOptions serverOptions{.seed = 1};
    std::optional<RoomServer> server;
    std::list<ScriptedPlayer> players;
    const ScriptedPlayer* frozen = nullptr;  // As silent as a killed process.
    Event<> EachFrame;
};

}  // namespace Server
