#pragma once

#include <fstream>
#include <string>

// The address sanitizer keeps freed memory in quarantine, so resident memory tells nothing under it.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVANE_ADDRESS_SANITIZER
#endif
#endif
#ifdef QUORVANE_ADDRESS_SANITIZER
inline constexpr bool MemoryIsMeasurable = false;
#else
inline constexpr bool MemoryIsMeasurable = true;
#endif

/// This process's resident memory, in kB.
inline long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return 0;
}

/// The same, in MB.
inline double ResidentMb() {
    return static_cast<double>(ResidentKb()) / 1024;
}
