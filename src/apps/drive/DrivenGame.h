#pragma once

#include <chrono>

#include "apps/game/GameProcess.h"

namespace Quorvane {

/// The real game on a clock that moves only with its frames, which run as fast as they go. It keeps real time while
/// it depends on another process or on a room server.
class DrivenGame {
public:
    static constexpr double FrameTime = 1.0 / 60;

    /// `utc` is where the calendar starts, unless the game plays on a hosted backend.
    DrivenGame(const GameOptions& options, DateTime utc);

    GameProcess& Process() { return _process; }
    Engine& GetEngine() { return _process.GetEngine(); }
    const IClock& Clock() { return GetEngine().Clock(); }

    /// Harmless after the first time.
    void Start();
    bool HasStarted() const { return _started; }

    void Frame(bool draw = false);
    void Step(double seconds);
    /// False when `seconds` of game time pass first.
    bool StepUntil(const std::function<bool()>& condition, double seconds);
    void SkipUtc(double seconds);

    // What a player's hands do. Positions are window pixels from the bottom left corner.
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to);
    /// Runs frames until all input has been seen.
    void DeliverInput();
    /// Runs frames in an online room, which goes on without waiting for anyone, until a command comes on standard
    /// input. Elsewhere it returns at once, and the game waits for the script.
    void PlayUntilCommand();

private:
    bool KeepsRealTime() const;

    const bool _hosted;
    const bool _window;
    ManualClock _steppedClock;
    SystemClock _systemClock;
    GameProcess _process;
    bool _started = false;
    std::chrono::steady_clock::time_point _nextFrame;
};

}  // namespace Quorvane
