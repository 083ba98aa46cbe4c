#pragma once

#include <map>

#include "base/Clock.h"
#include "base/Random.h"
#include "battle_rules/server/Host.h"

namespace Moravel::Plugin {

/// The timers of IRoom, for a host that polls a clock.
class TimedRoom : public IRoom {
public:
    TimedRoom(const IClock& clock, Random& random) : _clock(clock), _random(random) {}

    /// Calls back the timers that are due, earliest first. One that throws is logged and harms no other.
    void RunDueTimers();
    bool HasRespawnTimers(int actorNr) const { return _timers.contains({Kind::Respawn, actorNr}); }

    void CreateRoomTimer(Callback callback, int dueTimeSec) override;
    void CreateRespawnTimer(const Actor& actor, Callback callback, int dueTimeSec) override;
    void StopRespawnTimer(const Actor& actor) override;
    void CreateWindTimer(Callback windStart, Callback windStop, const WindSettings& windSettings) override;
    void StopAllTimers() override { _timers.clear(); }

private:
    enum class Kind { Room, Wind, Respawn };
    using Key = std::pair<Kind, int>;

    struct Timer {
        std::int64_t due = 0;
        Callback callback;
    };

    void Schedule(Key key, Callback callback, int dueTimeSec);
    void BeginWind();
    void BeginCalm();

    const IClock& _clock;
    Random& _random;
    std::map<Key, Timer> _timers;
    Callback _windStart;
    Callback _windStop;
    WindSettings _wind;
};

}  // namespace Moravel::Plugin
