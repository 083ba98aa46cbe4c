#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Routine.h"

namespace Platform {

struct FrameTime;

/// The points of a frame at which routines go on.
enum class RoutinePoint { PhysicsStep, Frame, EndOfFrame };

/// A started routine with the routines it is awaiting. Only the engine deals with these.
class RoutineTask {
public:
    RoutineTask(const FrameTime& time, Routine routine);
    ~RoutineTask() { Stop(); }

    /// Runs up to the next wait.
    void Resume();
    void ResumeIfDue(RoutinePoint point);
    void Stop();
    bool IsRunning() const { return !_stopped; }

private:
    friend struct Routine::promise_type;

    void Push(Routine routine);
    void BeginWait(Wait wait);
    bool IsDue(RoutinePoint point) const;
    void Unwind();

    const FrameTime& _time;
    std::vector<Routine> _stack;  // The innermost routine is last.
    std::optional<Wait> _wait;
    double _dueAt = 0;
    int64_t _waitFrame = 0;
    std::exception_ptr _error;
    bool _executing = false;
    bool _stopped = false;
};

}  // namespace Platform
