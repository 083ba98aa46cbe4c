/*
 * Measures a room server under two loads: a thousand clients in battle, and then honest joins
 * during a flood of room requests. The battle clients live in forked processes, which talk to the
 * parent over a socket pair in single words: the port goes down, a word comes back once all the
 * fighters of that process are in play, and a last word ends the play. The parent samples the
 * server's processor time, memory and traffic between the last two. The second load runs in one
 * thread, which steps the flood and the honest players in turn.
 */
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <ctime>
#include <list>
#include <ranges>

#include "bench/Benchmarks.h"
#include "server/rooms/RoomServer.h"
#include "support/RoomServerFixtures.h"

namespace {

using namespace Contracts;
using namespace std::chrono_literals;

constexpr int RoomCount = 100;
constexpr int RoomSize = 10;
constexpr int ClientProcesses = 4;
constexpr auto MeasuredTime = 20s;
constexpr auto FrameTime = 33ms;
// The limit holds for one wait at a time, not for the whole run.
constexpr double PatienceSeconds = 120;

/// Sails without a pause, fires its support gun every second and a broadside every six. Half the balls hit.
class Fighter : public ScriptedPlayer {
public:
    // The number and seat give each client a random seed of its own, such as 37 for seat 7 of room
    // 3. The same room number stands in the filter and in the room's properties, so the ten seats
    // of a number meet in one room.
    Fighter(int roomNumber, int seat, const IClock& clock)
        : ScriptedPlayer(fmt::format("{}-{}", roomNumber, seat), clock),
          _clock(clock),
          _random(roomNumber * RoomSize + seat) {
        filter = {{"roomNumber", roomNumber}};
        room = {RoomSize, {{"roomNumber", roomNumber}, {"GatheringTime", 60}, {"LoadingTime", 60}}, {"roomNumber"}};
    }

    /// Whether the rules have answered a hit, which they do only in play.
    bool IsFighting() const { return !Heard<StatsEvent>().empty(); }

    // One step of the client: the network first, then at most one round of fire. Nothing is fired
    // until the client has a ship and knows an enemy, and the enemy once found is kept for the
    // whole battle.
    void Frame() {
        client.Update();
        TestObject* ship = ShipOf(Id());
        if (!ship || _clock.Milliseconds() < _nextShotTime) return;
        _nextShotTime = _clock.Milliseconds() + _random.Range(1050, 1150);
        if (!_enemy && !FindEnemy()) return;

        ship->stateToSend = {{3, _random.Value()}, {_random.InsideUnitCircle() * 500.f, 90, {10, 0}}};
        Fire(*ship, CannonballType::Support);
        // Rounds 6, 12 and so on add the broadside, which makes nine balls in that round. At about
        // 1.1 seconds a round, a broadside comes about every 6.6 seconds.
        if (++_rounds % 6 != 0) return;
        for (int gun = 0; gun < BroadsideGuns; ++gun) Fire(*ship, CannonballType::Normal);
    }

    static constexpr int BroadsideGuns = 8;

private:
    bool FindEnemy() {
        // The start message must have come first: both searches below are used without a check,
        // and rely on the spawns heard so far to hold this client's own ship and one of the other
        // side.
        if (Heard<StartEvent>().empty()) return false;
        const auto spawns = Heard<SpawnEvent>();
        const Team mine = std::ranges::find(spawns, Id(), &SpawnEvent::PlayerId)->Team;
        _enemy = std::ranges::find_if(spawns, [mine](const SpawnEvent& spawn) { return spawn.Team != mine; })->PlayerId;
        return true;
    }

    // The shot goes to the rules before its hit, and the call on the view goes out beside them, so
    // that a ball costs the server both kinds of traffic.
    void Fire(TestObject& ship, CannonballType ammo) {
        const Vec3 point = _random.InsideUnitSphere() * 500.f;
        Send(BattleFixtures::Shot(Id(), ammo));
        ship.view->Rpc("RpcShootGunBall", {point, point, point, 300, static_cast<std::uint8_t>(ammo), 5});
        if (_random.Next(2) == 0) Send(BattleFixtures::Hit(Id(), *_enemy, ammo));
    }

    const IClock& _clock;
    Random _random;
    std::int64_t _nextShotTime = 0;
    int _rounds = 0;
    std::optional<int> _enemy;
};

/// A child process that plays a share of the rooms, so that its work and its memory do not count as the server's.
/// Make it before any thread.
class Crowd {
public:
    explicit Crowd(int share) {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0 || (_child = fork()) < 0)
            throw std::runtime_error("Cannot start a process");
        // The child keeps the first end and the parent the second, and each closes the other's.
        // With its copy closed, the parent hears the end of the line when the child dies, instead
        // of waiting for good.
        _line = ends[_child == 0 ? 0 : 1];
        close(ends[_child == 0 ? 1 : 0]);
        // The child ends here and does not return into the benchmark, which would otherwise go on
        // in both processes. Its exit code tells Stop whether it played to the end.
        if (_child == 0) _exit(Guarded("playing", [&] { Play(share); }) ? 0 : 1);
    }

    void Start(std::uint16_t port) const { Tell(port); }

    void AwaitFighting() const {
        if (!Hear(0)) throw std::runtime_error("The clients did not get into battle");
    }

    void Stop() const {
        // The arrival of the word ends the play; its value is not looked at.
        Tell(0);
        int status = 0;
        if (waitpid(_child, &status, 0) < 0 || status != 0) throw std::runtime_error("A client lost its connection");
    }

private:
    // A child that has died must not kill the parent with a signal; the failure shows later, in
    // Hear or in the exit status.
    void Tell(std::uint16_t word) const { send(_line, &word, sizeof word, MSG_NOSIGNAL); }

    // With no flags this waits for a word. With MSG_DONTWAIT it returns at once, and empty if no
    // word is there. A closed line and an error also give an empty answer.
    std::optional<std::uint16_t> Hear(int flags) const {
        std::uint16_t word = 0;
        return recv(_line, &word, sizeof word, flags) > 0 ? std::optional(word) : std::nullopt;
    }

    void Play(int share) const {
        const std::uint16_t port = Hear(0).value();
        const SystemClock clock;
        std::list<Fighter> fighters;
        // Steps the fighters until the condition holds. It is checked before each frame, and a
        // failed client or a wait that is too long throws, which ends the child with code 1.
        const auto runUntil = [&](const auto& condition) {
            for (const Bench::Stopwatch waited; !condition(); std::this_thread::sleep_for(FrameTime)) {
                for (Fighter& fighter : fighters) fighter.Frame();
                const bool failed =
                    std::ranges::any_of(fighters, [](const Fighter& one) { return one.failure.has_value(); });
                if (failed || waited.Seconds() > PatienceSeconds)
                    throw std::runtime_error("A client failed or is stuck");
            }
        };

        // Seat by seat, so that each room exists before its second player looks for it.
        for (int seat = 0; seat < RoomSize; ++seat) {
            // Share 1 takes rooms 1, 5, 9 and so on up to 97, so each process plays 25 rooms with
            // 250 clients.
            for (int room = share; room < RoomCount; room += ClientProcesses)
                fighters.emplace_back(room, seat, clock).Connect(port);
            runUntil(
                [&] { return std::ranges::all_of(fighters, [](const Fighter& one) { return one.client.InRoom(); }); });
        }
        runUntil([&] { return std::ranges::all_of(fighters, &Fighter::IsFighting); });
        Tell(1);
        // The check must not block, as the fighters have to sail on while the parent measures.
        runUntil([&] { return Hear(MSG_DONTWAIT).has_value(); });
    }

    // Plain numbers without a destructor behind them, so the vector of crowds may copy them as it
    // grows. A destructor that closed the line would cut off the copy.
    pid_t _child = -1;
    int _line = -1;
};

/// A connection from another address on the loopback that, once greeted, asks for a room that nobody has, nearly as
/// often as it may send anything: at most a few asks left unanswered.
class FloodPeer final : private Rooms::EnetHost::IListener {
public:
    FloodPeer(std::uint16_t port, const std::string& from)
        : _host({.listenAddress = from, .maxPacketSize = 1 << 20, .timeoutMs = 60'000}),
          _server(_host.Connect("127.0.0.1", port, 60'000)) {}

    bool Connected() const { return _connected; }
    int Answered() const { return _answered; }

    // due is the number of asks that this peer should have sent since the flood began. Polling
    // first takes in new answers and so frees places among the unanswered. The serial is shared by
    // the peers and goes up with each ask, so that no two asks have the same filter.
    void Frame(int due, int& serial) {
        _host.Poll(*this);
        for (; _connected && _asked < due && _asked - _answered < Unanswered; ++_asked) {
            const Rooms::Protocol::ClientMessage ask = Rooms::Protocol::JoinRandomRoom{
                .Filter = {{"mode", 0}, {"flood", ++serial}}, .MaxPlayers = 2, .Player = {.NickName = "eve"}};
            _host.Send(_server, Rooms::Protocol::Encode(ask), Rooms::Delivery::Reliable);
        }
        _host.Flush();
    }

private:
    static constexpr int Unanswered = 16;

    // The greeting is sent during the poll, and so before the first ask, which waits for
    // _connected.
    void OnConnected(Rooms::PeerId) override {
        _connected = true;
        const Rooms::Protocol::ClientMessage hello = Rooms::Protocol::Hello{Rooms::Protocol::Version, "1.0"};
        _host.Send(_server, Rooms::Protocol::Encode(hello), Rooms::Delivery::Reliable);
    }
    void OnPacket(Rooms::PeerId, std::span<const std::uint8_t>) override { ++_answered; }
    void OnDisconnected(Rooms::PeerId) override { _connected = false; }

    // The host must stand before the server's id, which is made by connecting it.
    Rooms::EnetHost _host;
    Rooms::PeerId _server;
    bool _connected = false;
    int _asked = 0;
    int _answered = 0;
};

/// Milliseconds from an honest player's connect to her place in a room that waits for her, while two addresses flood
/// the server with asks for rooms that nobody has: the quickest, the middle and the slowest of a few joins.
std::array<double, 3> HonestJoinsUnderAFlood() {
    // This is the rate of one peer. After 2 seconds each is due 760 asks, and the 24 peers
    // together aim at 9120 a second, as far as the answers keep up.
    constexpr double JoinsPerSecond = 380;
    constexpr int Joins = 9;
    FakeBattleBackend backend;
    const SystemClock clock;
    // The players all come from the usual address, and stay.
    const Server::RoomServer server({.maxConnectionsPerAddress = 2 * Joins}, backend, clock);
    std::list<FloodPeer> flood;
    for (const char* address : {"127.0.0.2", "127.0.0.3"}) {
        for (int peer = 0; peer < 12; ++peer) flood.emplace_back(server.Port(), address);
    }
    std::list<ScriptedPlayer> players;
    const Bench::Stopwatch flooding;
    int serial = 0;
    // Steps the flood in each wait, so the load goes on while an honest player joins. The limit on
    // the wait reports how far the flood got.
    const auto runUntil = [&](const char* what, const auto& condition) {
        for (const Bench::Stopwatch waited; !condition(); std::this_thread::sleep_for(2ms)) {
            const auto due = static_cast<int>(flooding.Seconds() * JoinsPerSecond);
            for (FloodPeer& peer : flood) peer.Frame(due, serial);
            for (ScriptedPlayer& player : players) player.client.Update();
            if (waited.Seconds() > PatienceSeconds) {
                const auto least = std::ranges::min(flood | std::views::transform(&FloodPeer::Answered));
                const auto connected = std::ranges::count_if(flood, &FloodPeer::Connected);
                throw std::runtime_error(fmt::format(
                    "Stuck waiting for {}: {} of the flood connected, the least answered {}", what, connected, least));
            }
        }
    };
    // Timing starts once each peer has had over 100 answers, so that the joins meet a flood in
    // full run and not its connecting.
    runUntil("the flood", [&] {
        return std::ranges::all_of(flood,
                                   [](const FloodPeer& peer) { return peer.Connected() && peer.Answered() > 100; });
    });

    std::vector<double> joins;
    for (int join = 0; join < Joins; ++join) {
        // The first makes the room, and the second, who is timed, takes its last place.
        for (const char* name : {"host", "guest"}) {
            ScriptedPlayer& player = players.emplace_back(fmt::format("{}-{}", name, join), clock);
            // Each pair has a mode of its own, so a guest can only land with her host. Adding 1
            // keeps clear of mode 0, which the flood asks for.
            player.room.Properties.Set("mode", join + 1);
            player.filter = {{"mode", join + 1}};
            player.client.Settings.ConnectTimeoutMs = static_cast<int>(PatienceSeconds * 1000);
            const Bench::Stopwatch joining;
            player.Connect(server.Port());
            runUntil("a join", [&] { return player.client.InRoom() || player.failure; });
            if (!player.client.InRoom()) throw std::runtime_error("A player was turned away under the flood");
            if (std::string_view(name) == "guest") joins.push_back(joining.Seconds() * 1000);
        }
    }
    // Sorting puts the middle of the nine joins at index 4.
    std::ranges::sort(joins);
    return {joins.front(), joins[joins.size() / 2], joins.back()};
}

// Processor time of this process over all its threads. Divided by real time it gives the cores in
// use: 30 seconds of work in 20 make 1.5.
double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

/// A hundred rooms of ten players fight on loopback, in ships too strong to sink.
Bench::Figures Bench::Rooms() {
    std::vector<Crowd> crowds;
    // The fork has to come before the server starts its threads, since a child gets just the
    // thread that forked, and a lock held by another would stay locked in it.
    for (int share = 0; share < ClientProcesses; ++share) crowds.emplace_back(share);

    FakeBattleBackend backend;
    for (ShipEntity& ship : backend.ships) {
        ship.Hull.Health = 1'000'000;
        ship.FiringSectors.Left.CannonCount = Fighter::BroadsideGuns;
    }
    const SystemClock clock;
    // All the clients come from one address, at once.
    const Server::RoomServer server(
        {.maxHandshakesPerAddress = RoomCount * RoomSize, .maxConnectionsPerAddress = RoomCount * RoomSize}, backend,
        clock);
    for (const Crowd& crowd : crowds) crowd.Start(server.Port());
    for (const Crowd& crowd : crowds) crowd.AwaitFighting();

    const Stopwatch stopwatch;
    const double processorBefore = ProcessorSeconds();
    const std::uint64_t bytesBefore = server.BytesSent();
    std::this_thread::sleep_for(MeasuredTime);
    const double seconds = stopwatch.Seconds();
    const double kilobytes = static_cast<double>(server.BytesSent() - bytesBefore) / 1000;
    // The figures are read before the crowds stop and before the flood, so that the rooms are
    // still full and the peak memory is that of the battles. The traffic is for one client: 20000
    // kilobytes in 20 seconds make 1 for each of the thousand.
    Figures figures = Figures()
                          .Set("rooms", server.RoomCount())
                          .Set("cores", (ProcessorSeconds() - processorBefore) / seconds)
                          .Set("rss_mb", PeakMemoryMb())
                          .Set("down_kb_per_s", kilobytes / seconds / (RoomCount * RoomSize));
    for (const Crowd& crowd : crowds) crowd.Stop();
    const auto [quickest, middle, slowest] = HonestJoinsUnderAFlood();
    return figures.Set("flood_join_ms", middle).Set("flood_join_ms_least", quickest).Set("flood_join_ms_most", slowest);
}
