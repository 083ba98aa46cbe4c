#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <ranges>

#include "RoomServerFixture.h"
#include "support/LossyRelay.h"

namespace Server {
namespace {

using namespace Contracts;
using namespace Rooms;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using RoomLobby = RoomServerFixture;

/// The server under what no game would send: floods, half-made connects, broken datagrams.
class RoomAbuse : public RoomServerFixture {
protected:
    /// Runs frames for that long: time for a flood to take hold.
    void Wait(std::int64_t milliseconds) {
        const std::int64_t start = clock.Milliseconds();
        Until([&] { return clock.Milliseconds() - start > milliseconds; });
    }

    /// A new player by that name joins as a game does; how long she took is recorded as the test's `property`.
    ScriptedPlayer& TimedJoin(std::string name, const std::string& property = "join_ms") {
        const std::int64_t asked = clock.Milliseconds();
        ScriptedPlayer& player = Join(Add(std::move(name)));
        RecordProperty(property, fmt::to_string(clock.Milliseconds() - asked));
        return player;
    }
};

TEST_F(RoomLobby, ALateJoinerFindsThePlayersAndTheirObjectsButNoSecrets) {
    serverClock.Skip(5000);
    ScriptedPlayer& ann = Join(Add("ann"));
    ScriptedPlayer& bob = Join(Add("bob"));
    ann.client.SetPlayerProperties({{"ship_flag", 4}, {"Profile", std::string("newer secret")}});
    Settle(ann, bob);
    Settle(bob, ann);

    EXPECT_EQ(std::pair(ann.Id(), bob.Id()), std::pair(1, 2));
    EXPECT_TRUE(ann.client.IsMasterClient() && !bob.client.IsMasterClient());
    EXPECT_EQ(bob.client.CurrentRoom()->Properties, ann.room.Properties);
    EXPECT_EQ(bob.client.CurrentRoom()->FindPlayer(1)->Properties, (PropertyTable{{"level", 3}, {"ship_flag", 4}}));
    EXPECT_EQ(ann.pool.objects.at(2)->view->Owner()->NickName, "bob");
    EXPECT_FALSE(ann.pool.objects.at(2)->view->Owner()->Properties.Contains("Profile"));
    EXPECT_THAT(bob.pool.objects, SizeIs(3));
    EXPECT_NEAR(bob.client.ServerTime(), Protocol::ToServerTime(serverClock.Milliseconds()), 1000);
}

TEST_F(RoomLobby, OnlyAnOpenVisibleRoomOfTheSameKindMatches) {
    using Change = std::function<void(ScriptedPlayer & host, ScriptedPlayer & guest)>;
    const Change cases[] = {
        [](auto& host, auto&) { host.client.SetRoomOpen(false); },
        [](auto& host, auto&) { host.client.SetRoomVisible(false); },
        [](auto&, auto& guest) { guest.room.MaxPlayers = 3; },
        [](auto&, auto& guest) { guest.filter.Set("mode", 1); },
        [](auto&, auto& guest) { guest.filter.Set("StartTime", 1); },  // Equal, but not shown in the lobby.
        [this](auto&, auto&) { Join(Add("fills the room")); },
    };
    for (const Change& change : cases) {
        ScriptedPlayer& host = Join(Add("host"));
        ScriptedPlayer& guest = Add("guest");
        change(host, guest);
        Settle(host, host);
        EXPECT_EQ(Join(guest).Id(), 1);
        players.clear();
        Until([&] { return server->RoomCount() == 0; });
    }
    Join(Add("host"));
    EXPECT_EQ(Join(Add("guest"), "2.0").Id(), 1);
}

TEST_F(RoomLobby, TwoWhoAskAtOnceMeetInOneRoom) {
    ScriptedPlayer& ann = Add("ann");
    ScriptedPlayer& bob = Add("bob");
    ann.Connect(Port());
    bob.Connect(Port());
    Until([&] { return (ann.client.InRoom() && bob.client.InRoom()) || ann.failure || bob.failure; });
    EXPECT_EQ(server->RoomCount(), 1);
    EXPECT_EQ(std::set({ann.Id(), bob.Id()}), std::set({1, 2}));
}

TEST_F(RoomLobby, TheMasterChangesOnRequestAndOnLeaving) {
    ScriptedPlayer& ann = Join(Add("ann"));
    ScriptedPlayer& bob = Join(Add("bob"));
    Settle(bob, ann);
    EXPECT_FALSE(bob.client.SetMasterClient(2));
    EXPECT_TRUE(ann.client.SetMasterClient(ann.client.CurrentRoom()->PlayerAfter(1).ActorNumber));
    Until([&] { return bob.client.IsMasterClient() && !ann.client.IsMasterClient(); });

    bob.client.LeaveRoom();
    Until([&] { return ann.client.IsMasterClient(); });
    EXPECT_EQ(ann.client.CurrentRoom()->PlayerCount(), 1);
    EXPECT_THAT(ann.pool.objects, SizeIs(3)) << "objects outlast their owner";
}

TEST_F(RoomLobby, APausedClientGetsEverythingLaterInOrder) {
    ScriptedPlayer& ann = Join(Add("ann"));
    ScriptedPlayer& bob = Join(Add("bob"));
    std::vector<int> heard;
    bob.client.EventReceived.Add(*this, [&](std::uint8_t code, const Bytes&, int sender) {
        if (sender == ann.Id()) heard.push_back(code);
    });
    bob.client.SetMessageQueueRunning(false);
    for (const std::uint8_t code : {20, 21, 22}) ann.client.RaiseEvent(code, {}, true, {{2}});
    Settle(ann, ann);
    Settle(ann, ann);
    EXPECT_THAT(heard, IsEmpty());

    bob.client.SetMessageQueueRunning(true);
    Until([&] { return heard.size() == 3; });
    EXPECT_THAT(heard, ElementsAre(20, 21, 22));
}

// A client that sends at each of its frames sends at its send rate: what it sent between two beats leaves together,
// in the order it was sent.
TEST_F(RoomLobby, WhatAClientSendsGoesOutAtItsSendRateInOrder) {
    LossyRelay line(Port(), 0, 0);
    EachFrame.Add(*this, [&] { line.Pump(); });
    ScriptedPlayer& ann = Add("ann");
    ann.Connect(line.Port());
    Until([&] { return ann.client.InRoom(); });
    ScriptedPlayer& bob = Join(Add("bob"));
    constexpr std::uint8_t Code = 30;
    std::vector<int> heard;
    bob.client.EventReceived.Add(*this, [&](std::uint8_t code, const Bytes& content, int sender) {
        if (sender == ann.Id() && code == Code && !content.empty()) heard.push_back(content[0]);
    });
    Settle(ann, bob);

    // A second at least, and many more events than beats, however slowly this machine runs the frames.
    const int datagramsBefore = line.FromClient();
    const std::int64_t begin = clock.Milliseconds();
    int sent = 0;
    bool sending = true;
    const Subscription frames = EachFrame.Subscribe([&] {
        if (sending) ann.client.RaiseEvent(Code, {static_cast<std::uint8_t>(sent++)}, true, {{2}});
    });
    Until([&] { return clock.Milliseconds() - begin >= 1000 && sent > 100; });
    sending = false;
    const int datagrams = line.FromClient() - datagramsBefore;
    const double seconds = static_cast<double>(clock.Milliseconds() - begin) / 1000;
    Until([&] { return std::ssize(heard) == sent; });

    // Besides the beats, the transport's pings and the clock's probes.
    EXPECT_LE(datagrams, (ann.client.Settings.SendRate + 10) * seconds);
    for (int i = 0; i < sent; ++i) ASSERT_EQ(heard[i], i % 256) << i;
}

TEST_F(RoomLobby, EntryNeedsAGoodTokenInTime) {
    ScriptedPlayer& slow = Join(Add("slow"));
    for (const char* token : {"forged", "slow"}) {
        ScriptedPlayer& player = Join(Add(token));
        Until([&] { return player.failure == DisconnectCause::DisconnectByServer; });
    }
    ScriptedPlayer& ann = Join(Add("ann"));
    Until([&] { return !ann.Heard<GatheringEvent>().empty(); });  // Nobody waits for the slow answer.
    ScriptedPlayer& lurker = Join(Add(""));
    EXPECT_FALSE(slow.failure);

    serverClock.Skip(21);
    Until([&] { return slow.failure && lurker.failure; });
    EXPECT_FALSE(ann.failure);
}

TEST_F(RoomLobby, APlayerIsSentHomeWhenTheBackendIsDown) {
    backend.settings.reset();
    ScriptedPlayer& ann = Join(Add("ann"));
    Until([&] { return ann.failure && server->RoomCount() == 0; });
    EXPECT_THAT(ann.pool.objects, IsEmpty());
}

TEST_F(RoomLobby, TheClientReportsAServerThatIsGone) {
    ScriptedPlayer& ann = Join(Add("ann"));
    const std::uint16_t port = Port();
    server.reset();
    Until([&] { return ann.client.State() == ConnectionState::Disconnected; });
    EXPECT_EQ(ann.failure, DisconnectCause::Timeout);

    for (const std::string& address : {fmt::format("127.0.0.1:{}", port), std::string("127.0.0.1:x")}) {
        ann.failure.reset();
        ann.client.Settings = {.Address = address, .ConnectTimeoutMs = 200};
        ann.client.Connect("1.0");
        Until([&] { return ann.failure == DisconnectCause::ServerUnreachable; });
    }
}

/// Speaks to the server without a client's manners.
class RawPeer final : private EnetHost::IListener {
public:
    bool connected = false;
    bool closed = false;
    int packets = 0;  // Heard from the server.
    int sent = 0;
    std::string closedFor;  // The server's last word.

    /// `from` is the local address to speak from, if not the usual.
    explicit RawPeer(std::uint16_t port, const std::string& from = "", int connectTimeoutMs = 30'000)
        : _host({.listenAddress = from, .maxPacketSize = 1 << 20, .timeoutMs = 60'000}),
          _server(_host.Connect("127.0.0.1", port, connectTimeoutMs)) {}
    void Poll() { _host.Poll(*this); }
    void Send(const Bytes& packet) {
        _host.Send(_server, packet, Delivery::Reliable);
        ++sent;
    }
    void Send(const Protocol::ClientMessage& message) { Send(Protocol::Encode(message)); }

private:
    void OnConnected(PeerId) override { connected = true; }
    void OnPacket(PeerId, ByteView packet) override {
        ++packets;
        for (const auto& message : Protocol::DecodeServerPacket(packet)) {
            if (const auto* closing = std::get_if<Protocol::Closed>(&message.value)) closedFor = closing->Reason;
        }
    }
    void OnDisconnected(PeerId) override { closed = true; }

    EnetHost _host;
    PeerId _server;
};

TEST_F(RoomAbuse, ABadPeerLosesOnlyItsOwnConnection) {
    const auto encode = [](const Protocol::ClientMessage& message) { return Protocol::Encode(message); };
    const std::pair<Bytes, int> cases[] = {
        {{0x92, 0xc1}, 1},
        {{0x92, 99, 0x90}, 1},
        {encode(Protocol::Hello{Protocol::Version + 1}), 1},
        {encode(Protocol::RaiseEvent{.Content = Bytes(5000)}), 1},
        {encode(Protocol::Instantiation{.Position = {NAN, 0, 0}}), 1},
        {encode(Protocol::LeaveRoom{}), 20'000},
    };
    ScriptedPlayer& ann = Join(Add("ann"));
    for (const auto& [packet, count] : cases) {
        RawPeer peer(Port());
        const Subscription polling = EachFrame.Subscribe([&] { peer.Poll(); });
        Until([&] { return peer.connected; });
        for (int i = 0; i < count; ++i) peer.Send(packet);
        Until([&] { return peer.closed; });
        EXPECT_THAT(peer.closedFor, testing::Not(testing::AnyOf("", "Idle for too long")))
            << "closed for this, not for its silence";
    }
    Settle(ann, ann);
    EXPECT_FALSE(ann.failure);
}

TEST_F(RoomAbuse, ConnectsLeftHalfMadeLeaveRoomForPlayers) {
    serverOptions.maxConnections = 64;
    // From another address on the loopback, connects whose answers are never read: to the server, and one to a host
    // that is left to the library's own time-outs.
    EnetHost flood({.listenAddress = "127.0.0.2", .maxPeers = 101, .maxPacketSize = 1200});
    EnetHost leftAlone({.listenAddress = "127.0.0.1", .maxPacketSize = 1200});
    for (int connect = 0; connect < 100; ++connect) flood.Connect("127.0.0.1", Port(), 30'000);
    flood.Connect("127.0.0.1", leftAlone.Port(), 30'000);
    flood.Flush();
    struct : EnetHost::IListener {
        void OnConnected(PeerId) override {}
        void OnPacket(PeerId, ByteView) override {}
        void OnDisconnected(PeerId) override {}
    } unheard;
    const Subscription answering = EachFrame.Subscribe([&] { leftAlone.Poll(unheard); });
    Until([&] { return leftAlone.HalfMadeConnects() == 1; });

    // Were the half-made ones to keep every place, her connect would go unanswered until it timed out. The server
    // reads them before hers, which was sent after them.
    const std::int64_t start = clock.Milliseconds();
    EXPECT_TRUE(TimedJoin("ann").client.InRoom());

    // The server gives up the half-made ones on its own, while the library, left to itself, still holds its own (for
    // a quarter of a minute at the least, against the server's few seconds); then that address may connect again.
    Until([&] { return server->HalfMadeConnects() == 0; });
    leftAlone.Poll(unheard);
    EXPECT_EQ(leftAlone.HalfMadeConnects(), 1);
    RawPeer late(Port(), "127.0.0.2", NeverMs);
    const Subscription polling = EachFrame.Subscribe([&] { late.Poll(); });
    Until([&] { return late.connected || late.closed; });
    RecordProperty("again_ms", fmt::to_string(clock.Milliseconds() - start));
    EXPECT_TRUE(late.connected);
}

TEST_F(RoomAbuse, ConnectsHalfMadeFromManyAddressesGiveWayToAPlayers) {
    serverOptions.maxConnections = 64;  // A quarter of them, 16, may be half made.
    // Three addresses on the loopback keep as many connects under way as they may, and never answer.
    std::list<EnetHost> flood;
    for (const char* address : {"127.0.0.2", "127.0.0.3", "127.0.0.4"})
        flood.emplace_back(EnetHost::Options{.listenAddress = address, .maxPeers = 200, .maxPacketSize = 1200});
    std::int64_t nextConnect = 0;
    const Subscription flooding = EachFrame.Subscribe([&] {
        if (clock.Milliseconds() < nextConnect) return;
        nextConnect = clock.Milliseconds() + 50;
        for (EnetHost& host : flood) {
            host.Connect("127.0.0.1", Port(), 30'000);
            host.Flush();
        }
    });
    Wait(500);

    // Were her connect to lose its place to the flood's newer ones, it would time out.
    EXPECT_TRUE(TimedJoin("ann").client.InRoom());
}

/// Peers from other addresses on the loopback that greet the server as soon as they are connected, and are polled each
/// frame.
class RawCrowd {
public:
    RawCrowd(Event<>& frames, std::uint16_t port, const std::vector<std::string>& addresses, int countFromEach) {
        for (const std::string& address : addresses) {
            for (int peer = 0; peer < countFromEach; ++peer) peers.emplace_back(port, address);
        }
        _polling = frames.Subscribe([this] {
            for (RawPeer& peer : peers) {
                const bool wasConnected = peer.connected;
                peer.Poll();
                if (!wasConnected && peer.connected) peer.Send(Protocol::Hello{Protocol::Version, "1.0"});
            }
        });
    }

    std::vector<RawPeer*> Connected() {
        std::vector<RawPeer*> connected;
        for (RawPeer& peer : peers) {
            if (peer.connected && !peer.closed) connected.push_back(&peer);
        }
        return connected;
    }

    std::list<RawPeer> peers;

private:
    Subscription _polling;
};

TEST_F(RoomAbuse, GreetedConnectionsHeldIdleLeaveRoomForPlayers) {
    RawCrowd crowd(EachFrame, Port(), {"127.0.0.2"}, 16);
    Until([&] { return crowd.Connected().size() == 16; });
    // One address holds only a few connections: one more is never answered.
    RawPeer another(Port(), "127.0.0.2", 1500);
    const Subscription polling = EachFrame.Subscribe([&] { another.Poll(); });
    ScriptedPlayer& ann = Join(Add("ann"));
    EXPECT_TRUE(ann.client.InRoom());
    Until([&] { return another.connected || another.closed; });
    EXPECT_FALSE(another.connected);

    // Those that neither join nor keep a room are let go well before half an hour.
    serverClock.Skip(41);
    Until([&] { return crowd.Connected().empty(); });
    Settle(ann, ann);
    EXPECT_FALSE(ann.failure);
}

TEST_F(RoomAbuse, AFloodOfRandomJoinsHoldsUpNoOne) {
    // Each connection asks for a room that nobody has as soon as it is answered, and nearly as often as it may send
    // anything, so that the server always has asks of the flood before it, however fast it reads them.
    constexpr double JoinsPerSecond = 380;
    constexpr int Unanswered = 16;
    RawCrowd crowd(EachFrame, Port(), {"127.0.0.2", "127.0.0.3"}, 12);
    Until([&] { return crowd.Connected().size() == 24; });
    // Once Bob has asked, the flood asks for a room like Ann's: whoever is served first takes her last place.
    bool bobHasAsked = false;
    const auto ask = [&](int serial) {
        PropertyTable filter{{"mode", 0}};
        if (!bobHasAsked) filter.Set("flood", serial);
        return Protocol::JoinRandomRoom{.Filter = filter, .MaxPlayers = 2, .Player = {.NickName = "eve"}};
    };
    const std::int64_t start = clock.Milliseconds();
    int joins = 0;
    const Subscription flooding = EachFrame.Subscribe([&] {
        const auto due = static_cast<int>(static_cast<double>(clock.Milliseconds() - start) / 1000 * JoinsPerSecond);
        for (RawPeer& peer : crowd.peers) {
            // Less the greeting and its welcome.
            while (peer.sent - 1 < due && peer.sent - peer.packets < Unanswered) peer.Send(ask(++joins));
        }
    });
    ScriptedPlayer& ann = Join(Add("ann"));
    const auto leastAnswered = [&] {
        return std::ranges::min(crowd.peers | std::views::transform([](const RawPeer& peer) { return peer.packets; }));
    };
    Until([&] { return leastAnswered() > 100; });

    ScriptedPlayer& bob = Add("bob");
    bob.client.ConnectedToMaster.Add(*this, [&] {
        bob.client.SendOutgoingCommands();  // His ask is on its way before any of the flood's later ones.
        bobHasAsked = true;
    });
    const std::int64_t asked = clock.Milliseconds();
    Join(bob);
    RecordProperty("join_ms", fmt::to_string(clock.Milliseconds() - asked));
    ASSERT_TRUE(bob.client.InRoom()) << "nobody is dropped";
    EXPECT_EQ(bob.Id(), 2) << "in Ann's room, before any of the flood's later asks";
    Settle(bob, ann);
    EXPECT_EQ(crowd.Connected().size(), 24U) << "the flood kept within what a connection may send";
    EXPECT_FALSE(ann.failure);
}

/// Datagrams of random bytes, from a thread of its own, at the server's port, until it ends. Their lengths take turns
/// as `lengths` gives them.
class DatagramFlood {
public:
    DatagramFlood(std::uint16_t port, int perSecond, std::vector<std::size_t> lengths = {32},
                  const char* from = "127.0.0.1")
        : _socket(BoundSocket(from)),
          _thread([this, port, perSecond, lengths = std::move(lengths)](const std::stop_token& stop) {
              sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
              Random random(7);
              std::vector<std::uint8_t> datagram(std::ranges::max(lengths));
              const auto start = std::chrono::steady_clock::now();
              for (std::int64_t sent = 0; !stop.stop_requested();) {
                  const auto elapsed = std::chrono::steady_clock::now() - start;
                  const std::int64_t due =
                      std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() * perSecond / 1'000'000;
                  for (; sent < due; ++sent) {
                      for (std::uint8_t& byte : datagram) byte = static_cast<std::uint8_t>(random.Next(256));
                      const std::size_t length = lengths[static_cast<std::size_t>(sent) % lengths.size()];
                      sendto(_socket, datagram.data(), length, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
                  }
                  std::this_thread::sleep_for(std::chrono::microseconds(200));
              }
          }) {}
    ~DatagramFlood() {
        _thread.request_stop();
        _thread.join();
        close(_socket);
    }
    DatagramFlood(const DatagramFlood&) = delete;
    DatagramFlood& operator=(const DatagramFlood&) = delete;

private:
    static int BoundSocket(const char* from) {
        const int bound = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        inet_pton(AF_INET, from, &source.sin_addr);
        if (bind(bound, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0) {
            close(bound);
            throw std::runtime_error("Cannot bind to a loopback address");
        }
        return bound;
    }

    int _socket;
    std::jthread _thread;
};

TEST_F(RoomAbuse, ADatagramFloodKeepsNoPlayerOut) {
    // About 26 Mbit/s, which the server must read as it comes rather than let its socket drop the players' datagrams.
    const DatagramFlood flood(Port(), 100'000);
    Wait(500);
    for (const char* name : {"ann", "bob"})
        EXPECT_TRUE(TimedJoin(name, fmt::format("{}_join_ms", name)).client.InRoom()) << name;
}

TEST_F(RoomAbuse, EmptyShortAndOverlongDatagramsFromOneAddressKeepNoPlayerOut) {
    // A trickle, but every second datagram is empty, and every few of the rest too long for any packet of the
    // library's: neither may end the server's reading while more wait behind them.
    const DatagramFlood flood(Port(), 600, {0, 8, 0, 8, 0, 8, 0, 5000}, "127.0.0.2");
    Wait(3000);
    ScriptedPlayer& ann = TimedJoin("ann");
    ASSERT_TRUE(ann.client.InRoom());
    ScriptedPlayer& bob = Join(Add("bob"));
    EXPECT_EQ(bob.Id(), 2) << "in Ann's room";
    Settle(bob, ann);
    Settle(ann, bob);
}

TEST_F(RoomAbuse, ConnectionsClosedInACrowdAreLoggedOnceWithACount) {
    Log::SetLevel(Log::Level::Info);
    testing::internal::CaptureStderr();
    {
        std::list<RawPeer> peers;
        for (int peer = 0; peer < 12; ++peer) peers.emplace_back(Port(), "127.0.0.2");
        const Subscription polling = EachFrame.Subscribe([&] {
            for (RawPeer& peer : peers) {
                const bool wasConnected = peer.connected;
                peer.Poll();
                if (!wasConnected && peer.connected) peer.Send(Bytes{0x92, 99, 0x90});
            }
        });
        Until([&] { return std::ranges::all_of(peers, &RawPeer::closed); });
    }
    server.reset();
    std::istringstream log(testing::internal::GetCapturedStderr());
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) {
        if (line.find("room connection") != std::string::npos) lines.push_back(line);
    }
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_THAT(lines[0], testing::HasSubstr("Closing room connection"));
    EXPECT_THAT(lines[1], testing::HasSubstr("Closed 11 more room connections"));
}

TEST_F(RoomAbuse, NothingReachesARoomFromAnother) {
    ScriptedPlayer& ann = Join(Add("ann"));
    ScriptedPlayer& bob = Join(Add("bob"));
    StartBattle(ann, bob);
    const int annsShip = ann.ShipOf(1)->view->ViewId();

    // Eve has a room of her own, where she is actor 1 as Ann is in hers.
    RawPeer eve(Port());
    const Subscription polling = EachFrame.Subscribe([&] { eve.Poll(); });
    Until([&] { return eve.connected; });
    const auto send = [&](const Protocol::ClientMessage& message) { eve.Send(Protocol::Encode(message)); };
    send(Protocol::Hello{Protocol::Version, "1.0"});
    send(
        Protocol::CreateRoom{.Options = {.MaxPlayers = 2, .Properties = {{"mode", 0}}}, .Player = {.NickName = "eve"}});
    Until([&] { return eve.packets >= 2; });
    const Protocol::ClientMessage intrusions[] = {
        Protocol::RaiseEvent{BattleOperations::GameplayEvent, Serialize(FinishEvent{}), {ServerActor, 1, 2}},
        Protocol::RemoteCall{.ViewId = annsShip, .Method = "Fire"},
        Protocol::States{{{annsShip, {3, 1.f}, {}}}},
        Protocol::Ownership{annsShip},
        Protocol::MasterChange{2},
        Protocol::RoomFlags{true, true},
    };
    for (const auto& message : intrusions) send(message);
    const int answered = eve.packets;
    send(Protocol::TimeProbe{});
    Until([&] { return eve.packets > answered || eve.closed; });
    Settle(ann, bob);
    Settle(bob, ann);

    for (const ScriptedPlayer* player : {&ann, &bob}) {
        EXPECT_THAT(player->Heard<FinishEvent>(), IsEmpty());
        EXPECT_THAT(player->ShipOf(1)->calls, IsEmpty());
        EXPECT_FALSE(player->client.CurrentRoom()->IsOpen);
        EXPECT_FALSE(player->failure);
    }
    EXPECT_THAT(bob.ShipOf(1)->receivedValues, IsEmpty());
    EXPECT_TRUE(ann.client.IsMasterClient() && ann.ShipOf(1)->view->IsMine());
}

TEST_F(RoomAbuse, ShipsThatTheirOwnersHaveFarApartCannotCollide) {
    ScriptedPlayer& ann = Join(Add("ann"));
    ScriptedPlayer& bob = Join(Add("bob"));
    StartBattle(ann, bob);
    const auto sailTo = [&](float x, int mark) {
        bob.ShipOf(2)->stateToSend = Rooms::ObjectState{{mark}, {.position = {x, 0}}};
        Until([&] { return ann.ShipOf(2)->receivedValues == PropertyList{mark}; });
    };
    const auto rams = [&] {
        ann.battleEvents.clear();
        ann.Send(BattleFixtures::Ram(1, 2, 1));
        Settle(ann, ann);
        return ann.Heard<HealthAfterCollisionEvent>().size();
    };
    sailTo(1000, 1);
    EXPECT_EQ(rams(), 0U);
    sailTo(40, 2);
    EXPECT_EQ(rams(), 1U);
}

TEST_F(RoomAbuse, NobodySpeaksForAnotherPlayerOrForTheRules) {
    ScriptedPlayer& ann = Join(Add("ann"));
    ScriptedPlayer& bob = Join(Add("bob"));
    StartBattle(ann, bob);
    const std::size_t objects = ann.pool.objects.size();

    bob.client.RaiseEvent(BattleOperations::GameplayEvent, Serialize(FinishEvent{}), true, {{1}});
    bob.client.Instantiate("Ship", {}, {}, {1});
    bob.client.Instantiate("Ship", {}, {}, {3});
    bob.client.Instantiate("Player", {}, {}, {std::string("Bot"), 1});
    bob.client.Instantiate("MatchEvent");
    bob.client.SetRoomOpen(true);
    Settle(bob, ann);
    EXPECT_THAT(ann.Heard<FinishEvent>(), IsEmpty());
    EXPECT_THAT(ann.pool.objects, SizeIs(objects));
    EXPECT_FALSE(ann.client.CurrentRoom()->IsOpen);

    // The master believes it has the ship until the server answers.
    NetworkView& bobsShip = *ann.ShipOf(2)->view;
    bobsShip.RequestOwnership();
    bobsShip.Rpc("Fire", {});
    Until([&] { return !bobsShip.IsMine(); });
    Settle(ann, bob);
    EXPECT_THAT(bob.ShipOf(2)->calls, IsEmpty());
    EXPECT_TRUE(bob.ShipOf(2)->view->IsMine());
}

}  // namespace
}  // namespace Server
