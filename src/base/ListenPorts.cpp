#include "base/ListenPorts.h"

#include <algorithm>
#include <fstream>

#include "base/Random.h"

namespace {

constexpr int Tries = 64;
// Below it lie the ports that other services on a developer's machine are most often set to.
constexpr int LowestPort = 10'000;
constexpr int HighestPort = 65'535;
// Fewer ports than this outside the ephemeral range, and chance collisions between servers would be common.
constexpr int FewestPorts = 1'000;

struct Stretch {
    int first = 0;
    int last = -1;
    int Size() const { return last - first + 1; }
};

Stretch EphemeralRange() {
    Stretch range{32'768, 60'999};  // Linux's own default.
    std::ifstream file("/proc/sys/net/ipv4/ip_local_port_range");
    int first = 0;
    int last = 0;
    if (file >> first >> last && first <= last) range = {first, last};
    return range;
}

}  // namespace

std::vector<std::uint16_t> ListenPortsToTry() {
    const Stretch ephemeral = EphemeralRange();
    const Stretch below{LowestPort, ephemeral.first - 1};
    const Stretch above{std::max(LowestPort, ephemeral.last + 1), HighestPort};
    const Stretch& wider = below.Size() >= above.Size() ? below : above;

    std::vector<std::uint16_t> ports;
    if (wider.Size() >= FewestPorts) {
        Random random;
        for (int i = 0; i < Tries; ++i)
            ports.push_back(static_cast<std::uint16_t>(random.Range(wider.first, wider.last + 1)));
    }
    ports.push_back(0);
    return ports;
}
