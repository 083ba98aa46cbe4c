/*
 * Runs the one benchmark named on the command line and prints its figures, with exit code 2 for
 * wrong use and 1 for a failure.
 */
#include <sys/resource.h>

#include <csignal>

#include "base/Log.h"
#include "bench/Benchmarks.h"

double Bench::PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes: 204800 becomes 200.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

int main(int argc, char** argv) {
    const std::map<std::string_view, Bench::Figures (*)()> benchmarks{
        {"backend", Bench::Backend}, {"battle", Bench::Battle}, {"render", Bench::Render},
        {"rooms", Bench::Rooms},     {"start", Bench::Start},
    };
    if (argc != 2 || !benchmarks.contains(argv[1])) {
        fmt::print(stderr, "Usage: quorvane-bench NAME, one of:");
        for (const auto& [name, run] : benchmarks) fmt::print(stderr, " {}", name);
        fmt::print(stderr, "\n");
        return 2;
    }

    // Without this, a write to a closed connection could kill the process instead of returning an
    // error.
    std::signal(SIGPIPE, SIG_IGN);
    Log::SetTerminalLevel(Log::Level::Exception);
    return Guarded(argv[1], [&] { fmt::print("{}\n", benchmarks.at(argv[1])().Dump()); }) && Log::ExceptionCount() == 0
               ? 0
               : 1;
}
