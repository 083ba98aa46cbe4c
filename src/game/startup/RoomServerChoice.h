#pragma once

#include <string>
#include <vector>

#include "core/Game.h"

namespace Quorvane::RoomServerChoice {

/// How a room server whose name resolved has answered its ping.
struct Reply {
    std::string host;
    /// 0 or less for no answer.
    int milliseconds = -1;
};

/// Pings the servers ("host" or "host:port") for a second, and makes the fastest the one that battles connect to.
Routine SetBestServerByPing(std::vector<std::string> servers);

/// The fastest, and of equals the last; when none answered, one at random; when none resolved, `firstServer`.
std::string Choose(const std::vector<Reply>& replies, const std::string& firstServer);

}  // namespace Quorvane::RoomServerChoice
