#pragma once

#include "base/Clock.h"
#include "room/Link.h"

namespace Rooms {

/// The connection to a room server. It also keeps track of the server's clock.
class EnetLink final : public Link, private EnetHost::IListener {
public:
    /// Never throws: a failure to connect turns up in the inbox.
    EnetLink(const ConnectionSettings& settings, std::string gameVersion, const IClock& clock);

    void Send(const Protocol::ClientMessage& message, Delivery delivery) override;
    void Poll() override;
    void Flush() override;
    int RoundTripMs() const override { return _connected ? _host->RoundTripMs(_server) : 0; }
    std::int64_t ClockOffset() const override;
    void FetchServerTime() override;

private:
    struct TimeSample {
        std::int64_t roundTrip;
        std::int64_t offset;
    };

    void OnConnected(PeerId peer) override;
    void OnPacket(PeerId peer, std::span<const std::uint8_t> packet) override;
    void OnDisconnected(PeerId peer) override;
    void OnTimeProbe(const Protocol::TimeProbe& probe);

    const IClock& _clock;
    std::string _gameVersion;
    std::optional<EnetHost> _host;
    PeerId _server = 0;
    bool _connected = false;
    std::int64_t _lastProbeTime = 0;
    std::deque<TimeSample> _timeSamples;
};

}  // namespace Rooms
