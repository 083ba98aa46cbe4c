#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace Server {

/// Keeps the ports of a host that has been stopped out of other programs' hands until it comes back on them. Servers
/// elsewhere on the machine pick their ports at random from the same stretch (base/ListenPorts.h), and one may take
/// a port in the moment it stands free. Meanwhile the host still looks down: the backend's port takes each connection
/// and resets it at once, and the rooms' port drops what comes. Destroy this just before the host starts again.
class HeldPorts {
public:
    /// A port of 0 is not held; one that is already taken is left alone.
    HeldPorts(const std::string& host, int backendPort, uint16_t roomsPort);
    ~HeldPorts();
    HeldPorts(const HeldPorts&) = delete;
    HeldPorts& operator=(const HeldPorts&) = delete;

private:
    void Refuse();

    int _listener = -1;
    int _datagrams = -1;
    std::atomic<bool> _stopping = false;
    std::thread _refuser;
};

}  // namespace Server
