#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// The numeric addresses of a host, IPv4 first; none when the name is unknown. Blocks while the resolver works.
std::vector<std::string> ResolveHost(const std::string& host);

/// The numeric addresses of this machine's network interfaces. It asks no resolver, and so does not block.
std::vector<std::string> OwnAddresses();

/// One echo request, sent on construction and never waited for. Where the system forbids pings it simply gets no
/// answer.
class Ping {
public:
    /// Takes a numeric address, as ResolveHost gives.
    explicit Ping(const std::string& address);
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    bool IsDone() { return Time() > 0; }
    /// The round trip in milliseconds, rounded up so that it is at least 1; -1 until the answer is in.
    int Time();

private:
    int _socket = -1;
    std::chrono::system_clock::time_point _sentAt;
    std::optional<int> _milliseconds;
};

}  // namespace Platform
