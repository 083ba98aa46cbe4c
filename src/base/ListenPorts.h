#pragma once

#include <cstdint>
#include <vector>

/// The ports to try, in turn, for a server that may listen on any. The kernel hands the ports of its ephemeral range
/// (net.ipv4.ip_local_port_range) to every socket that connects out or asks for port 0, so a server that stops and
/// comes back on the port it had could find it taken in between by any program on the machine. These lie outside
/// that range, in a random order, and end with 0 (the kernel's choice) for a machine that leaves no room outside it.
std::vector<std::uint16_t> ListenPortsToTry();
