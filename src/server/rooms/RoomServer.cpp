#include "server/rooms/RoomServer.h"

namespace Server {
namespace {

/// As long as the clients wait, since they fall silent while they load a map.
constexpr int PeerTimeoutMs = 25'000;
/// A connect takes one round trip, and its answer is sent again twice within this time if it is lost.
constexpr int HandshakeTimeoutMs = 3'000;
/// What comes in during one pause goes out in one datagram for each player.
constexpr std::chrono::milliseconds TickPause{10};

}  // namespace

RoomServer::RoomServer(const RoomServerOptions& options, IBattleBackend& backend, const IClock& clock)
    : _host({.listenAddress = options.address,
             .listenPort = options.port,
             .maxPeers = options.maxConnections,
             .maxPacketSize = Rooms::Protocol::MaxServerPacket,
             .timeoutMs = PeerTimeoutMs,
             .maxHandshakesPerAddress = options.maxHandshakesPerAddress,
             .handshakeTimeoutMs = HandshakeTimeoutMs,
             .maxPeersPerAddress = options.maxConnectionsPerAddress}),
      _service(_host, backend, clock, options.seed ? Random(*options.seed) : Random(), options.maxMatchSeconds,
               options.test),
      _port(_host.Port()),
      _thread([this](std::stop_token stop) { Run(std::move(stop)); }) {}

void RoomServer::Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
        bool emptied = true;
        Guarded("the room server", [&] {
            emptied = _host.Poll(_service);
            _service.Tick();
            _host.Flush();
        });
        _roomCount = _service.RoomCount();
        _bytesSent = _host.BytesSent();
        _halfMadeConnects = _host.HalfMadeConnects();
        // Behind a flood, read on at once.
        if (emptied) std::this_thread::sleep_for(TickPause);
    }
}

}  // namespace Server
