#pragma once

#include <map>
#include <string>

#include "core/Game.h"

namespace Quorvane {

/// Runs routines for objects that are not components themselves.
class ICoroutine {
public:
    virtual ~ICoroutine() = default;

    /// The routine outlives its caller: keep the handle in an `OwnedRoutine` when the routine uses the caller.
    virtual RoutineHandle StartCoroutine(Routine routine) = 0;
    virtual RoutineHandle StartCoroutine(std::string name, Routine routine) = 0;
    /// Stops every routine that was started under that name.
    virtual void StopCoroutine(std::string_view name) = 0;
    void StopCoroutine(RoutineHandle routine) { routine.Stop(); }
};

/// A component that does nothing but run routines.
class CoroutineHost : public Component, public ICoroutine {
public:
    using ICoroutine::StopCoroutine;

    RoutineHandle StartCoroutine(Routine routine) override { return StartRoutine(std::move(routine)); }
    RoutineHandle StartCoroutine(std::string name, Routine routine) override;
    void StopCoroutine(std::string_view name) override;

private:
    std::multimap<std::string, RoutineHandle> _named;
};

/// Stops its routine when it is destroyed or given another: `_timer = Boot::StartCoRoutine(CountDown());`
class OwnedRoutine {
public:
    OwnedRoutine() = default;
    OwnedRoutine(RoutineHandle routine) : _routine(std::move(routine)) {}
    OwnedRoutine(OwnedRoutine&& other) noexcept : _routine(std::exchange(other._routine, {})) {}
    OwnedRoutine& operator=(OwnedRoutine other) noexcept {
        std::swap(_routine, other._routine);
        return *this;
    }
    ~OwnedRoutine() { Stop(); }

    void Stop() { _routine.Stop(); }
    bool IsRunning() const { return _routine.IsRunning(); }

private:
    RoutineHandle _routine;
};

}  // namespace Quorvane
