/*
 * Runs the backend, the room server or both in one process until a stop signal comes. The command
 * line fills an Arguments value, Resolve checks how its parts combine and makes the HostOptions
 * from them, and Serve builds the host and waits. A detached thread listens for SIGINT and SIGTERM
 * from the start of main and shares one Stops value with Serve: its serving flag decides whether a
 * signal ends the process on the spot or wakes Serve to end in order.
 */
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "room/RoomTypes.h"
#include "server/Host.h"

namespace Server {
namespace {

constexpr int DefaultBackendPort = 7430;

// What the command line gives, before it is checked. Options that need no translation are written
// straight into host; the other fields wait for Resolve.
struct Arguments {
    HostOptions host{.dataDir = "quorvane-server-data", .roomsPort = Rooms::DefaultPort};
    std::string listen = fmt::format("127.0.0.1:{}", DefaultBackendPort);
    std::string only;
    std::filesystem::path roomKeyFile;
    std::vector<std::string> otherRooms;
    bool behindProxy = false;
};

// The options keep references into args, so args must stay in place until app has parsed the
// command line.
void Describe(CLI::App& app, Arguments& args) {
    app.set_version_flag("--version", GameVersion);
    app.add_option("--listen", args.listen, "Where the backend listens; the rooms use the same host")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--rooms-port", args.host.roomsPort, "The room server's UDP port")->capture_default_str();
    app.add_option("--data-dir", args.host.dataDir,
                   "Where the players, and the battle results that the backend has not stored yet, are kept")
        ->type_name("DIR")
        ->capture_default_str();
    // The key option below is tied to this one, so --key without --cert is already refused while
    // parsing.
    auto* certificate =
        app.add_option("--cert", args.host.address.certificate, "Serve HTTPS with this certificate chain")
            ->check(CLI::ExistingFile);
    app.add_option("--key", args.host.address.key, "The certificate's private key")
        ->check(CLI::ExistingFile)
        ->needs(certificate);
    app.add_flag("--behind-proxy", args.behindProxy, "Serve plain HTTP beyond loopback: something else provides HTTPS");
    app.add_option("--only", args.only, "Run just one of the two services")->check(CLI::IsMember({"backend", "rooms"}));
    app.add_option("--backend", args.host.backendUrl, "With --only rooms: the backend to work for")->type_name("URL");
    app.add_option("--room-key-file", args.roomKeyFile,
                   "A secret that a backend shares with room servers on other machines")
        ->check(CLI::ExistingFile);
    app.add_option("--list-rooms", args.otherRooms, "Room servers on other machines to send players to")
        ->type_name("HOST:PORT");
    app.add_option("--match-seconds", args.host.maxMatchSeconds, "The longest a battle may last")
        ->check(CLI::Range(1, 3600));
    // For tests, which must not hang on what a room draws.
    app.add_option("--seed", args.host.seed, "For every random draw")->group("");
    app.add_option("--map", args.host.test.map, "Every room on this map")->group("");
    app.add_flag("--harmless-bots", args.host.test.harmlessBots, "Bots whose balls do no damage")->group("");
}

// Splits at the last colon: "localhost:7430" gives the host localhost and the port 7430. A missing
// colon, nothing before the colon, or a port that does not parse as a 16-bit number throws.
RoomHost ReadAddress(const std::string& text) {
    const size_t colon = text.rfind(':');
    const auto port = colon == std::string::npos ? std::nullopt : Strings::Parse<uint16_t>(text.substr(colon + 1));
    if (!port || colon == 0) throw std::runtime_error(text + " is not HOST:PORT");
    return {text.substr(0, colon), *port};
}

// The test for digits and dots keeps out a name that merely begins like a loopback address, such
// as "127.rooms".
bool IsLoopback(const std::string& host) {
    const bool numeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || (numeric && host.starts_with("127."));
}

// Copies what the command line set directly, then adds what must be read or checked together. It
// throws on a combination that cannot run, before Serve has built anything.
HostOptions Resolve(const Arguments& args) {
    HostOptions options = args.host;
    const auto [host, port] = ReadAddress(args.listen);
    options.address.host = host;
    options.address.port = port;
    // Each service is ruled out by the name of the other, so an empty --only runs both. Describe
    // admits no third name, so at least one of them runs.
    options.runBackend = args.only != "rooms";
    options.runRooms = args.only != "backend";
    for (const auto& address : args.otherRooms) options.otherRooms.push_back(ReadAddress(address));
    if (!args.roomKeyFile.empty()) {
        // Trimmed, so that a line break at the end of the file is no part of the secret and a file
        // of blanks counts as empty.
        options.roomKey = Strings::Trim(ReadFile(args.roomKeyFile));
        if (options.roomKey.empty())
            throw std::runtime_error(
                fmt::format("--room-key-file {} is empty: it must hold the shared secret", args.roomKeyFile.string()));
    }

    // A service that runs alone works with a counterpart in another process, and this is the
    // secret they share. With both in one process it may be left out.
    if (!args.only.empty() && options.roomKey.empty()) throw std::runtime_error("--only needs --room-key-file");
    if (!options.runBackend && options.backendUrl.empty()) throw std::runtime_error("--only rooms needs --backend");
    // Every connection then comes from the proxy, which must itself give each client its share of them.
    options.address.behindProxy = args.behindProxy;
    if (args.behindProxy) options.address.limits.perAddress = 0;
    // This concerns the backend alone: with --only rooms the host may be any, without a
    // certificate.
    if (options.runBackend && !IsLoopback(host) && options.address.certificate.empty() && !args.behindProxy) {
        throw std::runtime_error("Beyond loopback, log-ins need HTTPS: give --cert and --key, or --behind-proxy");
    }
    return options;
}

// main blocks this set and HearStops waits for it. The two must be the same, since sigwait needs
// its signals blocked.
sigset_t StopSignals() {
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    return stop;
}

/// What the thread that hears the stop signals tells the server.
struct Stops {
    std::mutex lock;
    std::condition_variable heard;
    bool serving = false;  // Guarded by lock, as is signal.
    int signal = 0;
};

// Never destroyed: the thread that hears the signals may still use it while the process exits.
Stops& TheStops() {
    static Stops& stops = *new Stops;
    return stops;
}

/// A stop signal that comes while the server starts ends it there, as a kill would, since a start may wait on what
/// it cannot have; its stores are kept whole through a kill. One that comes once it serves stops it in order.
void HearStops() {
    const sigset_t stop = StopSignals();
    int signal = 0;
    // sigwait returns an error number on failure, and then there is no signal to act on, so it is
    // tried again.
    while (sigwait(&stop, &signal) != 0) {
    }
    Stops& stops = TheStops();
    // Serve holds this lock from before it prints until it waits, so a signal meets either a
    // server that is still starting or one that is ready to be woken.
    const std::scoped_lock lock(stops.lock);
    if (!stops.serving) {
        Log::Info("Stopping at signal {} ({}) while starting", signal, sigdescr_np(signal));
        // Leaves without destructors or exit handlers. The code follows the shell's custom for a
        // death by signal: SIGTERM is 15, which gives 143.
        _exit(128 + signal);
    }
    // The thread ends after this one signal. Later ones stay blocked, so they do not cut the
    // orderly stop short.
    stops.signal = signal;
    stops.heard.notify_all();
}

void Serve(const HostOptions& options) {
    const SystemClock clock;
    // Declared after the clock it is given, so that it is destroyed before it.
    const Host host(options, clock);
    const char* scheme = options.address.certificate.empty() ? "http" : "https";
    Stops& stops = TheStops();
    // Held until the wait below releases it, so the addresses are out before a stop signal can be
    // acted on.
    std::unique_lock lock(stops.lock);
    if (options.runBackend) fmt::print("backend {}://{}:{}/\n", scheme, options.address.host, host.BackendPort());
    if (options.runRooms) fmt::print("rooms {}:{}\n", options.address.host, host.RoomsPort());
    // A process that reads these lines through a pipe needs them while the server runs, not at its
    // end.
    std::fflush(stdout);

    stops.serving = true;
    // The condition guards against a wake-up without a signal. After it the function ends, and its
    // locals go in reverse order: the lock, the host, the clock.
    stops.heard.wait(lock, [&] { return stops.signal != 0; });
    Log::Info("Stopping at signal {} ({})", stops.signal, sigdescr_np(stops.signal));
}

}  // namespace
}  // namespace Server

int main(int argc, char** argv) {
    // Blocked before any thread starts, so that only the thread that waits for them hears them, from the first moment.
    const sigset_t stop = Server::StopSignals();
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    // Started before the arguments are read, so a signal that comes during a slow start is heard
    // as well.
    std::thread(Server::HearStops).detach();
    // Writing to a connection that the other side has closed would raise SIGPIPE and by default
    // end the process. Ignored, it leaves the write to fail with an error.
    std::signal(SIGPIPE, SIG_IGN);
    Server::Arguments args;
    CLI::App commandLine("Quorvane's backend and room server, for a group of players");
    Server::Describe(commandLine, args);
    CLI11_PARSE(commandLine, argc, argv);
    try {
        Server::Serve(Server::Resolve(args));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorvane-server: {}\n", error.what());
        return 1;
    } catch (...) {
        fmt::print(stderr, "quorvane-server: stopped by an unknown error\n");
        return 1;
    }
}
