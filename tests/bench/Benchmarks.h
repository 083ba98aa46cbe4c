#pragma once

#include <chrono>

#include "model/json/JsonValue.h"

/// Each benchmark answers its figures as one JSON object. Measure on the release build of an idle machine.
namespace Bench {

using Figures = Moravel::Models::JsonValue;

Figures Backend();
Figures Battle();
Figures Rooms();
Figures Render();
Figures Start();

/// Seconds of real time since it was made.
class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count(); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// The most memory that this process has held.
double PeakMemoryMb();

}  // namespace Bench
