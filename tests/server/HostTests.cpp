#include "server/Host.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "support/TempFolder.h"

namespace Server {
namespace {

/// A socket on a port that the kernel chose, as any program on the machine may open at any time.
struct KernelChosenPort {
    explicit KernelChosenPort(int type) : socket(::socket(AF_INET, type, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    ~KernelChosenPort() { close(socket); }
    KernelChosenPort(const KernelChosenPort&) = delete;
    KernelChosenPort& operator=(const KernelChosenPort&) = delete;
    int socket;
};

TEST(Host, ComesBackOnItsPortsWhateverTheMachineOpenedWhileItWasDown) {
    int firstEphemeral = 0;
    int lastEphemeral = 0;
    ASSERT_TRUE(std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> firstEphemeral >> lastEphemeral);
    const TempFolder folder;
    const ManualClock clock;
    std::optional<Host> host(std::in_place, HostOptions{.dataDir = folder.Path()}, clock);
    const int backendPort = host->BackendPort();
    const uint16_t roomsPort = host->RoomsPort();
    // The kernel hands out the ports of that range to whoever asks for any, so one given up there may be gone.
    for (const int port : {backendPort, static_cast<int>(roomsPort)}) {
        EXPECT_TRUE(port < firstEphemeral || port > lastEphemeral) << port;
    }
    host.reset();

    std::vector<std::unique_ptr<KernelChosenPort>> others;
    for (int i = 0; i < 500; ++i) {
        others.push_back(std::make_unique<KernelChosenPort>(SOCK_STREAM));
        others.push_back(std::make_unique<KernelChosenPort>(SOCK_DGRAM));
    }
    EXPECT_NO_THROW(host.emplace(
        HostOptions{.dataDir = folder.Path(), .address = {.port = backendPort}, .roomsPort = roomsPort}, clock));
    EXPECT_EQ(host->BackendPort(), backendPort);
    EXPECT_EQ(host->RoomsPort(), roomsPort);
}

}  // namespace
}  // namespace Server
