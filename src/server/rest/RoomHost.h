#pragma once

#include <string>

namespace Server {

/// A room server that the backend tells players about.
struct RoomHost {
    /// Empty for this machine, under the name by which each player reaches the backend.
    std::string host;
    int port = 0;
};

}  // namespace Server
