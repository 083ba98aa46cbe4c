#pragma once

#include "room/Link.h"

namespace Rooms {

/// Plays the server for a player who is alone: it answers at once, and has nobody to pass anything on to.
class OfflineLink final : public Link {
public:
    OfflineLink() { inbox.push_back(Protocol::Welcome{}); }

    void Send(const Protocol::ClientMessage& message, Delivery delivery) override;
};

}  // namespace Rooms
