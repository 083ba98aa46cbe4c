#pragma once

#include <string>
#include <vector>

#include "base/Log.h"

namespace Log {

/// Collects what is logged, on any thread, for as long as it lives.
class Feed {
public:
    struct Line {
        Level level;
        std::string text;
    };

    Feed();
    Feed(const Feed&) = delete;
    Feed& operator=(const Feed&) = delete;
    ~Feed();

    /// The lines since the last call.
    std::vector<Line> Take();

private:
    friend void Write(Level level, std::string_view text);

    std::vector<Line> _lines;
};

}  // namespace Log
