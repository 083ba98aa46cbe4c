#pragma once

#include <memory>
#include <optional>

#include "core/Game.h"

namespace Quorvane {

/// Runs a routine that produces values, and keeps the last one. The routine writes through the pointer it is given:
///
///     CoroutineWithData<int> count(*this, CountShips);
///     co_await count.Coroutine();
///     Show(count.Result());
template <class T>
class CoroutineWithData {
public:
    using Output = std::shared_ptr<std::optional<T>>;

    template <class Target>
    CoroutineWithData(Component& owner, Target target) : _coroutine(owner.StartRoutine(target(_result))) {}

    const RoutineHandle& Coroutine() const { return _coroutine; }
    const std::optional<T>& Result() const { return *_result; }

private:
    Output _result = std::make_shared<std::optional<T>>();
    RoutineHandle _coroutine;
};

}  // namespace Quorvane
