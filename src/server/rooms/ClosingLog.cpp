#include "server/rooms/ClosingLog.h"

#include "base/Log.h"

namespace Server {
namespace {

constexpr int StretchMs = 10'000;
/// Reasons may hold what a client sent: past this many, a stretch only counts the rest.
constexpr std::size_t MaxReasons = 32;

}  // namespace

ClosingLog::~ClosingLog() {
    WriteCounts();
}

void ClosingLog::Closed(Rooms::PeerId peer, const std::string& reason) {
    const std::int64_t now = _clock.Milliseconds();
    if (_reasons.empty() && _otherReasons == 0) _stretchStart = now;
    if (const auto known = _reasons.find(reason); known != _reasons.end()) {
        ++known->second;
    } else if (_reasons.size() == MaxReasons) {
        ++_otherReasons;
    } else {
        _reasons.emplace(reason, 0);
        Log::Info("Closing room connection {}: {:?}", peer, reason);  // Quoted, since a client may have chosen it.
    }
}

void ClosingLog::Tick() {
    if (_clock.Milliseconds() - _stretchStart >= StretchMs) WriteCounts();
}

void ClosingLog::WriteCounts() {
    const std::int64_t seconds = (_clock.Milliseconds() - _stretchStart + 999) / 1000;
    for (const auto& [reason, more] : _reasons) {
        if (more > 0) Log::Info("Closed {} more room connections in {} s: {:?}", more, seconds, reason);
    }
    if (_otherReasons > 0)
        Log::Info("Closed {} more room connections in {} s, for other reasons", _otherReasons, seconds);
    _reasons.clear();
    _otherReasons = 0;
}

}  // namespace Server
