/*
 * Connects to a room server over ENet and turns what comes back into inbox messages. Poll drives
 * it: it sends a time probe when one is due, then lets the host call back into OnConnected,
 * OnPacket and OnDisconnected, which keep _connected and fill the inbox. Answers to probes stay
 * out of the inbox and become clock samples, from which ClockOffset picks one. A failed start and
 * a later loss both reach the reader as a Closed message.
 */
#include "room/EnetLink.h"

#include <charconv>

#include "base/Log.h"

namespace Rooms {
namespace {

constexpr int ProbeIntervalMs = 1000;
constexpr int ClockResolutionMs = 2;
constexpr std::size_t TimeSampleCount = 10;

// Splits at the last colon. "host" alone gets DefaultPort, while "host:", "host:12x" and
// "host:70000" throw, because the digits must fit 16 bits and reach the end of the text.
std::pair<std::string, std::uint16_t> SplitAddress(const std::string& address) {
    const std::size_t colon = address.rfind(':');
    if (colon == std::string::npos) return {address, DefaultPort};
    std::uint16_t port = 0;
    const char* end = address.data() + address.size();
    const auto parsed = std::from_chars(address.data() + colon + 1, end, port);
    if (parsed.ec != std::errc{} || parsed.ptr != end) throw std::invalid_argument("No port number in " + address);
    return {address.substr(0, colon), port};
}

}  // namespace

EnetLink::EnetLink(const ConnectionSettings& settings, std::string gameVersion, const IClock& clock)
    : _clock(clock), _gameVersion(std::move(gameVersion)) {
    try {
        const auto [host, port] = SplitAddress(settings.Address);
        _host.emplace(EnetHost::Options{.maxPacketSize = Protocol::MaxServerPacket,
                                        .timeoutMs = settings.DisconnectTimeoutMs,
                                        .mtu = settings.Mtu});
        _server = _host->Connect(host, port, settings.ConnectTimeoutMs);
    } catch (const std::exception& error) {
        // A bad address throws before _host is filled, which is why Poll and Flush test it.
        inbox.push_back(Protocol::Closed{DisconnectCause::ServerUnreachable, error.what()});
    }
}

void EnetLink::Send(const Protocol::ClientMessage& message, Delivery delivery) {
    // _connected is set from a callback of the host's, so it also vouches for _host. Until then
    // messages are dropped, not kept.
    if (_connected) _host->Send(_server, Protocol::Encode(message), delivery);
}

void EnetLink::Poll() {
    if (_connected && _clock.Milliseconds() - _lastProbeTime >= ProbeIntervalMs) FetchServerTime();
    if (_host) _host->Poll(*this);
}

void EnetLink::Flush() {
    if (_host) _host->Flush();
}

std::int64_t EnetLink::ClockOffset() const {
    // The quickest answer waited least on the way, so half its round trip is the best guess of its age.
    return _timeSamples.empty() ? 0 : std::ranges::min(_timeSamples, {}, &TimeSample::roundTrip).offset;
}

void EnetLink::FetchServerTime() {
    _lastProbeTime = _clock.Milliseconds();
    Send(Protocol::TimeProbe{.ClientTime = _lastProbeTime}, Delivery::Reliable);
}

void EnetLink::OnConnected(PeerId) {
    _connected = true;
    FetchServerTime();  // Before the greeting, so that the time is known by the welcome.
    Send(Protocol::Hello{Protocol::Version, _gameVersion}, Delivery::Reliable);
}

void EnetLink::OnPacket(PeerId, std::span<const std::uint8_t> packet) {
    try {
        // The whole packet is decoded before the first message is handled, so one that is broken
        // near its end adds nothing to the inbox.
        for (Protocol::ServerMessage& message : Protocol::DecodeServerPacket(packet)) {
            if (const auto* probe = std::get_if<Protocol::TimeProbe>(&message.value)) {
                OnTimeProbe(*probe);
            } else {
                inbox.push_back(std::move(message));
            }
        }
    } catch (const MessagePack::FormatError& error) {
        Log::Warning("Dropped a packet from the room server: {}", error.what());
    }
}

void EnetLink::OnDisconnected(PeerId) {
    const bool wasConnected = std::exchange(_connected, false);
    inbox.push_back(Protocol::Closed{wasConnected ? DisconnectCause::Timeout : DisconnectCause::ServerUnreachable,
                                     "The room server does not answer"});
}

void EnetLink::OnTimeProbe(const Protocol::TimeProbe& probe) {
    const std::int64_t now = _clock.Milliseconds();
    if (probe.ClientTime < 0 || probe.ClientTime > now) return;
    const std::int64_t roundTrip = now - probe.ClientTime;
    // A probe sent at 1000 and answered with 5040 at 1100 took 100 ms, so the offset is 5040 + 50
    // - 1100 = 3990.
    const std::int64_t offset = probe.ServerTime + roundTrip / 2 - now;
    // Samples that differ by more than their delays can explain mean that a clock has jumped, as after a sleep.
    std::erase_if(_timeSamples, [&](const TimeSample& earlier) {
        // Round trips of 40 and 100 ms explain offsets up to 70 + 2 ms apart. Beyond that the
        // older sample goes and the new one stays.
        return std::abs(earlier.offset - offset) > (earlier.roundTrip + roundTrip) / 2 + ClockResolutionMs;
    });
    _timeSamples.push_back({roundTrip, offset});
    if (_timeSamples.size() > TimeSampleCount) _timeSamples.pop_front();
}

}  // namespace Rooms
