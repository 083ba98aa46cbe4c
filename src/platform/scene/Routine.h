#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Platform {

class RoutineTask;

/// What a routine can `co_await`, besides another routine.
struct Wait {
    enum class Kind { Seconds, RealSeconds, Until, EndOfFrame, PhysicsStep };

    static Wait NextFrame() { return Seconds(0); }
    /// Game time. Always at least until the next frame.
    static Wait Seconds(double seconds) { return {Kind::Seconds, seconds}; }
    static Wait RealSeconds(double seconds) { return {Kind::RealSeconds, seconds}; }
    /// Tested at once, then once a frame.
    static Wait Until(std::function<bool()> condition) { return {Kind::Until, 0, std::move(condition)}; }
    /// After this frame is drawn.
    static Wait EndOfFrame() { return {Kind::EndOfFrame}; }
    static Wait PhysicsStep() { return {Kind::PhysicsStep}; }

    Kind kind = Kind::Seconds;
    double seconds = 0;
    std::function<bool()> condition;
};

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}

    /// Harmless when it is over. A routine that stops itself runs on to its next `co_await`.
    void Stop();
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

private:
    std::weak_ptr<RoutineTask> _task;
};

/// Work that spans frames: a coroutine given to `Component::StartRoutine`, or awaited by another routine.
/// Take parameters by value, and never make a capturing lambda a coroutine: both would dangle after the first wait.
///
///     Routine Blink(int times) {
///         while (times-- > 0) { Toggle(); co_await Wait::Seconds(0.5); }
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct Pause {
        bool skip;
        bool await_ready() const noexcept { return skip; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Pause await_transform(Wait wait);
        Pause await_transform(Routine inner);
        Pause await_transform(const RoutineHandle& other);
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

private:
    friend class RoutineTask;
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

}  // namespace Platform
