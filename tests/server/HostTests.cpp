#include "server/Host.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "server/HeldPorts.h"
#include "server/rest/RestBattleBackend.h"
#include "support/RestPlayer.h"
#include "support/StoredPlayer.h"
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

// A room server of a process that is killed while its backend is storing a result leaves the result in the data
// folder; the process stores it when it starts there again.
TEST(Host, StoresAtItsStartTheResultThatItsRoomServerKeptWhenItDied) {
    const TempFolder folder;
    const ManualClock clock{DateTime::FromParts(2030, 1, 2, 12)};
    std::optional<RestPlayer> player;
    std::string token;
    {
        const Host host(HostOptions{.dataDir = folder.Path()}, clock);
        player.emplace(OverHttp(host.BackendPort()));
        token = Json::Deserialize<ServiceTokenResponse>(player->Get("api/auth/battle").body).battle_token;
    }
    {
        ::Contracts::BattleResult result;
        result.Ship = SharedCatalogue().Common().UserTemplate.CurrentShip;
        result.Statistics = {.Win = true, .Kills = 1, .Damage = 100};
        const Transport gone = [](const Request&) { return Response{0, "Connection"}; };
        RestBattleBackend rooms(gone, "room-key", Host::KeptResultsFolder(folder.Path()), std::chrono::hours(1));
        rooms.ApplyBattle(token, result, [](auto) {});
    }

    const Host host(HostOptions{.dataDir = folder.Path()}, clock);
    const RestPlayer again(OverHttp(host.BackendPort()), player->deviceId);
    for (int waited = 0; again.State().BattleResults.empty() && waited < 1000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(again.State().BattleResults.size(), 1U);
}

/// A socket on a chosen port of loopback, as another server on the machine asks for one: 0 when it cannot have it.
int ServerSocketOn(int port, int type) {
    const int socket = ::socket(AF_INET, type, 0);
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        (type == SOCK_STREAM && listen(socket, 4) != 0)) {
        close(socket);
        return 0;
    }
    return socket;
}

/// Whether a client that connects to the port and asks is turned away within moments, as by a port with no server.
bool TurnedAway(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    bool away = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0;
    if (!away) {
        const char request[] = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
        away = send(socket, request, sizeof request - 1, MSG_NOSIGNAL) < 0;
        pollfd answer{.fd = socket, .events = POLLIN, .revents = 0};
        char byte = 0;
        if (!away) away = poll(&answer, 1, 2000) == 1 && recv(socket, &byte, 1, 0) <= 0;
    }
    close(socket);
    return away;
}

// Another server that picks the same port at random in the moment it stands free would keep the host from coming back.
TEST(Host, ItsPortsAreHeldWhileItIsStoppedAndItStillLooksDown) {
    const TempFolder folder;
    const ManualClock clock;
    std::optional<Host> host(std::in_place, HostOptions{.dataDir = folder.Path()}, clock);
    const int backendPort = host->BackendPort();
    const uint16_t roomsPort = host->RoomsPort();
    host.reset();

    std::optional<HeldPorts> held(std::in_place, "127.0.0.1", backendPort, roomsPort);
    for (const auto& [port, type] : {std::pair{backendPort, SOCK_STREAM}, std::pair{int{roomsPort}, SOCK_DGRAM}}) {
        const int other = ServerSocketOn(port, type);
        EXPECT_EQ(other, 0) << "another server had port " << port;
        if (other) close(other);
    }
    for (int client = 0; client < 3; ++client) EXPECT_TRUE(TurnedAway(backendPort)) << client;

    held.reset();
    EXPECT_NO_THROW(host.emplace(
        HostOptions{.dataDir = folder.Path(), .address = {.port = backendPort}, .roomsPort = roomsPort}, clock));
    EXPECT_EQ(host->BackendPort(), backendPort);
    EXPECT_EQ(host->RoomsPort(), roomsPort);
}

}  // namespace
}  // namespace Server
