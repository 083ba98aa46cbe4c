/*
 * Keeps the room's timers in one map, by kind and actor number, and fires them when the host
 * polls. Scheduling under a key in use replaces its timer, except that a running respawn timer is
 * kept. Wind and calm form a chain in which each phase schedules the other.
 */
#include "battle_rules/server/TimedRoom.h"

#include <algorithm>

#include "battle_rules/server/managers/Actor.h"

namespace Moravel::Plugin {

void TimedRoom::RunDueTimers() {
    const std::int64_t now = _clock.Milliseconds();
    while (!_timers.empty()) {
        // Timers due at the same moment run in key order: room, wind, then respawns by actor
        // number.
        const auto next = std::ranges::min_element(_timers, {}, [](const auto& entry) { return entry.second.due; });
        if (next->second.due > now) return;
        // The entry leaves the map before its callback runs, so the callback may schedule under
        // the same key or clear the map. The search then starts afresh, with no iterator kept
        // across the call.
        const Callback callback = std::move(next->second.callback);
        _timers.erase(next);
        Guarded("a room timer", callback);
    }
}

void TimedRoom::CreateRoomTimer(Callback callback, int dueTimeSec) {
    Schedule({Kind::Room, 0}, std::move(callback), dueTimeSec);
}

void TimedRoom::CreateRespawnTimer(const Actor& actor, Callback callback, int dueTimeSec) {
    if (!HasRespawnTimers(actor.ActorNr)) Schedule({Kind::Respawn, actor.ActorNr}, std::move(callback), dueTimeSec);
}

void TimedRoom::StopRespawnTimer(const Actor& actor) {
    _timers.erase({Kind::Respawn, actor.ActorNr});
}

void TimedRoom::CreateWindTimer(Callback windStart, Callback windStop, const WindSettings& windSettings) {
    _windStart = std::move(windStart);
    _windStop = std::move(windStop);
    _wind = windSettings;
    BeginWind();
}

void TimedRoom::Schedule(Key key, Callback callback, int dueTimeSec) {
    // Never due at once, or timers of no length that start each other would hold the thread.
    const std::int64_t delay = std::max<std::int64_t>(1, std::int64_t{dueTimeSec} * 1000);
    // 2 seconds give 2000 ms; 0 or less gives 1 ms. The product is 64-bit, so a long time cannot
    // overflow an int.
    _timers[key] = {_clock.Milliseconds() + delay, std::move(callback)};
}

void TimedRoom::BeginWind() {
    // The calm is scheduled before the wind callback runs, so a callback that stops all timers
    // ends the cycle, and one that throws does not break it.
    Schedule({Kind::Wind, 0}, [this] { BeginCalm(); }, _random.Range(_wind.DurationMin, _wind.DurationMax));
    _windStart();
}

void TimedRoom::BeginCalm() {
    Schedule({Kind::Wind, 0}, [this] { BeginWind(); }, _random.Range(_wind.CooldownMin, _wind.CooldownMax));
    _windStop();
}

}  // namespace Moravel::Plugin
