#pragma once

#include <string_view>

#include "base/Lifetime.h"

namespace Rooms {
enum class DisconnectCause;
}

namespace Quorvane {

class EventsManager;
class Match;

namespace AnalyticsData {
enum class QuitReason;
}

/// Turns every end of a battle, be it a result, an exit or a broken connection, into the flow back to the port.
class BattleFinalizer : public Lifetime {
public:
    BattleFinalizer(EventsManager& eventsManager, Match& match);

    /// Gives the battle, or the wait for one, up.
    void LeaveRoom();

private:
    void OnExitFromBattle();
    void OnExitFromBattleByGameClose();
    void OnExitStuckRoom();
    void OnConnectionFail(Rooms::DisconnectCause cause);
    void OnFailedToConnect(Rooms::DisconnectCause cause);
    void OnSelfPlayerVictory();
    void OnSelfPlayerDefeat();
    void ExitEarly(AnalyticsData::QuitReason reason);
    static void ExitFromBattle();
    static void ToMenu(std::string_view occasion);

    Match& _match;
};

}  // namespace Quorvane
