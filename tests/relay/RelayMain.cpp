#include <CLI/CLI.hpp>
#include <csignal>
#include <thread>

#include "support/LossyRelay.h"

// Stands between one game and a room server on loopback, as a slow and lossy line would, for the play scripts. It
// prints the port it listens on, then relays until it is stopped.
int main(int argc, char** argv) {
    std::uint16_t serverPort = 0;
    int delayMs = 0;
    float loss = 0;
    CLI::App commandLine("Delays and drops the datagrams between one game and a room server on loopback");
    commandLine.add_option("--to", serverPort, "The room server's UDP port on 127.0.0.1")
        ->required()
        ->check(CLI::Range(1, 65535));
    commandLine.add_option("--delay-ms", delayMs, "How long each datagram is held, each way")
        ->check(CLI::Range(0, 10000));
    commandLine.add_option("--loss", loss, "The share of datagrams dropped, each way")->check(CLI::Range(0.f, 1.f));
    CLI11_PARSE(commandLine, argc, argv);

    if (enet_initialize() != 0) {
        fmt::print(stderr, "quorvane-relay: the sockets could not be set up\n");
        return 1;
    }
    LossyRelay relay(serverPort, delayMs, loss);
    if (relay.Port() == 0) {
        fmt::print(stderr, "quorvane-relay: no port on 127.0.0.1 is free\n");
        return 1;
    }
    fmt::print("relay 127.0.0.1:{}\n", relay.Port());
    std::fflush(stdout);
    std::signal(SIGPIPE, SIG_IGN);
    for (;;) {
        relay.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
