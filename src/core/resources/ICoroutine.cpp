/*
 * Keeps handles by name, so that routines can be stopped without their handle.
 */
#include "core/resources/ICoroutine.h"

namespace Quorvane {

RoutineHandle CoroutineHost::StartCoroutine(std::string name, Routine routine) {
    // Drops finished routines, or the map would grow with each named start.
    std::erase_if(_named, [](const auto& entry) { return !entry.second.IsRunning(); });
    RoutineHandle handle = StartRoutine(std::move(routine));
    _named.emplace(std::move(name), handle);
    return handle;
}

void CoroutineHost::StopCoroutine(std::string_view name) {
    for (auto& [routineName, routine] : _named) {
        if (routineName == name) routine.Stop();
    }
}

}  // namespace Quorvane
