#pragma once

#include <memory>
#include <optional>

#include "base/Clock.h"
#include "base/Random.h"
#include "room/EnetHost.h"
#include "server/rooms/IBattleBackend.h"
#include "server/rooms/Mailbox.h"

namespace Server {

using Rooms::PeerId;

constexpr int DefaultMaxMatchSeconds = 3600;

/// What a test may fix about every battle of a server, so that what it measures does not hang on a draw.
struct RoomTestSetup {
    /// The map of every room, whatever its maker asked for.
    std::optional<int> map;
    /// Bots sail and fire, and their balls do no damage.
    bool harmlessBots = false;
};

/// What all rooms of one server share.
struct RoomContext {
    Rooms::ITransport& transport;
    IBattleBackend& backend;
    const IClock& clock;
    Random random;
    /// The longest a battle may last, in seconds.
    int maxMatchSeconds = DefaultMaxMatchSeconds;
    RoomTestSetup test;
    /// Shared with the backend's callbacks, which may outlive the server.
    std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    /// Peers and reasons. A kick waits here until the message or timer that caused it has run its course.
    std::vector<std::pair<PeerId, std::string>> kicks;
};

}  // namespace Server
