#pragma once

#include <map>
#include <string>

#include "base/Clock.h"
#include "room/EnetHost.h"

namespace Server {

/// Says why the server closed room connections, without letting a crowd of them fill the log: in each stretch of ten
/// seconds the first connection closed for a reason is logged with it, and the others closed for it are counted in one
/// line when the stretch ends.
class ClosingLog {
public:
    explicit ClosingLog(const IClock& clock) : _clock(clock) {}
    /// Writes what is still counted.
    ~ClosingLog();
    ClosingLog(const ClosingLog&) = delete;
    ClosingLog& operator=(const ClosingLog&) = delete;

    void Closed(Rooms::PeerId peer, const std::string& reason);
    /// Ends the stretch when its time is up. Call it often.
    void Tick();

private:
    void WriteCounts();

    const IClock& _clock;
    std::int64_t _stretchStart = 0;
    /// Each reason of this stretch, with the connections closed for it after the first.
    std::map<std::string, int, std::less<>> _reasons;
    int _otherReasons = 0;  // Beyond as many as are worth telling apart.
};

}  // namespace Server
