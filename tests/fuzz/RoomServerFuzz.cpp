// Feeds the room server a script of packets, waits and disconnects from a few peers, who start in the lobby, in a
// gathering room or in a battle.

#include "server/rooms/RoomService.h"
#include "support/FuzzInput.h"
#include "support/RoomServerFixtures.h"

namespace {

using namespace Contracts;
using namespace Rooms;

constexpr PeerId PeerCount = 3;

/// Checks that whatever the server sends can be read by a client.
class CheckingTransport final : public ITransport {
    void Send(PeerId, ByteView packet, Delivery) override {
        try {
            if (std::ranges::none_of(Protocol::DecodeServerPacket(packet), &Protocol::ServerMessage::Empty)) return;
        } catch (const MessagePack::FormatError&) {
        }
        std::abort();
    }
    void Close(PeerId) override {}
};

class FuzzedServer {
public:
    explicit FuzzedServer(int stage) {
        for (PeerId peer = 1; peer <= PeerCount; ++peer) _service.OnConnected(peer);
        if (stage >= 1) Gather();
        if (stage >= 2) Fight();
    }

    void Step(FuzzInput& input) {
        const int action = input.Byte() % 8;
        const PeerId peer = input.Byte() % PeerCount + 1;
        if (action == 0) {
            Pass(input.Byte());
        } else if (action == 1) {
            _service.OnDisconnected(peer);
            _service.OnConnected(peer);
        } else if (action == 2) {
            const std::uint8_t code = input.Byte() % 8;
            const ByteView content = input.Chunk();
            Send(peer, Protocol::RaiseEvent{code, {content.begin(), content.end()}, {ServerActor}});
        } else {
            _service.OnPacket(peer, input.Chunk());
        }
    }

private:
    void Gather() {
        for (PeerId peer = 1; peer <= PeerCount; ++peer) {
            Send(peer, Protocol::Hello{Protocol::Version});
            Send(peer, Protocol::JoinRandomRoom{});
            Send(peer, Protocol::CreateRoom{});  // Refused for all but the first.
            Raise(peer, EnteredOperation{.BattleToken = std::to_string(peer)});
        }
        Pass(0);
    }

    void Fight() {
        Pass(10);
        for (PeerId peer = 1; peer <= PeerCount; ++peer) Raise(peer, ChosenOperation{.ChosenShipId = 11});
        for (int actor = 1; actor <= static_cast<int>(PeerCount); ++actor) {
            Send(actor, Protocol::Instantiation{actor * Protocol::ViewsPerActor + 1, "Ship", {}, {}, {actor}});
            Raise(actor, ReadyOperation{});
        }
        Send(1, Protocol::Instantiation{Protocol::ViewsPerActor + 2, "Ship", {}, {}, {4}});
        Pass(3);
    }

    void Send(PeerId peer, const Protocol::ClientMessage& message) {
        _service.OnPacket(peer, Protocol::Encode(message));
    }

    template <class Message>
    void Raise(PeerId peer, const Message& message) {
        Send(peer, Protocol::RaiseEvent{Message::Code, Serialize(message)});
    }

    void Pass(int seconds) {
        _clock.Advance(TimeSpan::FromSeconds(seconds));
        _service.Tick();
    }

    CheckingTransport _transport;
    FakeBattleBackend _backend;
    ManualClock _clock;
    Server::RoomService _service{_transport, _backend, _clock, Random(1)};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetLevel(Log::Level::Exception);
    FuzzInput input(data, size);
    FuzzedServer server(input.Byte() % 3);
    while (!input.Empty()) server.Step(input);

    // Bad input ends a connection; it must never break a room's timers or its clearing up.
    if (Log::ExceptionCount() > 0) std::abort();
    return 0;
}
