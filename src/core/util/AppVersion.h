#pragma once

#include <string>
#include <string_view>

namespace Quorvane {

/// The game's version. Only `revnum`, the client revision, takes part in decisions.
struct AppVersion {
    int major = 0;
    int minor = 0;
    int revnum = 0;

    /// Fewer than three parts give 0.0.0; a part that is not a number gives 0.
    static AppVersion FromString(std::string_view text);
    static AppVersion FromValues(int major, int minor, int revnum) { return {major, minor, revnum}; }

    std::string ToString() const;
    bool operator==(const AppVersion&) const = default;
};

}  // namespace Quorvane
