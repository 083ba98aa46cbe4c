#pragma once

#include <deque>

#include "base/Lifetime.h"
#include "room/EnetHost.h"
#include "room/Protocol.h"

namespace Rooms {

/// A client's line to whatever keeps its rooms.
class Link : public Lifetime {
public:
    /// What has come and is not handled yet, oldest first. The end of the connection is a Closed message here.
    std::deque<Protocol::ServerMessage> inbox;

    virtual ~Link() = default;

    virtual void Send(const Protocol::ClientMessage& message, Delivery delivery) = 0;
    /// Moves what has come into the inbox, and keeps the connection alive.
    virtual void Poll() {}
    virtual void Flush() {}
    virtual int RoundTripMs() const { return 0; }
    /// What to add to the local clock to get the server's.
    virtual std::int64_t ClockOffset() const { return 0; }
    virtual void FetchServerTime() {}
};

}  // namespace Rooms
