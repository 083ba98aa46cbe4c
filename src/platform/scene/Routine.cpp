/*
 * Drives coroutines that span frames: a task keeps a stack of routines, each above the one
 * awaiting it, and resumes only the last. Resume runs until a co_await stores a wait or the stack
 * empties; ResumeIfDue tests that wait at later points of a frame and calls Resume again. The
 * first Resume must come before ResumeIfDue, because IsDue reads the stored wait.
 */
#include "base/Log.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/RoutineTask.h"

namespace Platform {

void RoutineHandle::Stop() {
    if (const auto task = _task.lock()) task->Stop();
}

bool RoutineHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && task->IsRunning();
}

void Routine::promise_type::unhandled_exception() {
    task->_error = std::current_exception();
}

Routine::Pause Routine::promise_type::await_transform(Wait wait) {
    // A stopped routine must suspend even when its condition already holds, or it would run on
    // past the co_await where Stop takes effect.
    if (wait.kind == Wait::Kind::Until && task->IsRunning() && wait.condition()) return {.skip = true};
    task->BeginWait(std::move(wait));
    return {.skip = false};
}

Routine::Pause Routine::promise_type::await_transform(Routine inner) {
    task->Push(std::move(inner));
    return {.skip = false};
}

Routine::Pause Routine::promise_type::await_transform(const RoutineHandle& other) {
    return await_transform(Wait::Until([other] { return !other.IsRunning(); }));
}

RoutineTask::RoutineTask(const FrameTime& time, Routine routine) : _time(time) {
    Push(std::move(routine));
}

void RoutineTask::Push(Routine routine) {
    routine._coroutine.promise().task = this;
    _stack.push_back(std::move(routine));
}

void RoutineTask::BeginWait(Wait wait) {
    _dueAt = wait.seconds + (wait.kind == Wait::Kind::RealSeconds ? _time.realNow : _time.now);
    _waitFrame = _time.frame;
    _wait = std::move(wait);
}

bool RoutineTask::IsDue(RoutinePoint point) const {
    // Sums of frame times fall a hair short of round numbers, which would cost each wait a frame.
    constexpr double Slack = 1e-6;
    // A wait begun in frame 100 ends in frame 101 at the earliest, even one of zero seconds.
    const bool laterFrame = point == RoutinePoint::Frame && _time.frame > _waitFrame;
    switch (_wait->kind) {
        case Wait::Kind::Seconds: return laterFrame && _time.now + Slack >= _dueAt;
        case Wait::Kind::RealSeconds: return laterFrame && _time.realNow + Slack >= _dueAt;
        case Wait::Kind::Until: return laterFrame && _wait->condition();
        case Wait::Kind::EndOfFrame: return point == RoutinePoint::EndOfFrame;
        case Wait::Kind::PhysicsStep: return point == RoutinePoint::PhysicsStep;
    }
    return false;
}

void RoutineTask::ResumeIfDue(RoutinePoint point) {
    if (_stopped) return;
    bool due = false;
    if (!Guarded("a routine's condition", [&] { due = IsDue(point); })) Stop();
    if (due) Resume();
}

void RoutineTask::Resume() {
    _wait.reset();
    _executing = true;
    while (!_stopped && !_wait) {
        // Copied, because awaiting another routine pushes onto the vector and may move its
        // elements while this one runs.
        const auto coroutine = _stack.back()._coroutine;
        coroutine.resume();
        if (coroutine.done()) _stack.pop_back();
        // An error in an inner routine ends the whole stack; the routines awaiting it cannot catch
        // it.
        _stopped |= _stack.empty() || _error;
    }
    _executing = false;
    if (_error) Guarded("a routine", [&] { std::rethrow_exception(std::exchange(_error, nullptr)); });
    if (_stopped) Unwind();
}

void RoutineTask::Stop() {
    if (std::exchange(_stopped, true)) return;
    // A coroutine must not be destroyed while it runs, so in that case Resume unwinds after it
    // suspends.
    if (!_executing) Unwind();
}

// Innermost first, since an inner routine may refer to locals of the one awaiting it.
void RoutineTask::Unwind() {
    while (!_stack.empty()) _stack.pop_back();
}

}  // namespace Platform
