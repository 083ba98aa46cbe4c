#pragma once

#include <vector>

#include "ui/battle_hud/UIMatchShip.h"

namespace Quorvane {

/// The two line-ups above the ship choice. Before the match has started they are make-believe: the slots light up one
/// by one, as if players were connecting. Afterwards they show who is afloat.
class IndicatorController : public Component {
public:
    // Set by the layout.
    Ref<Node> myTeam, enemyTeam;
    Ref<Text> myTeamNumText, enemyTeamNumText;

    void PopulateIndicators();
    void ShowRealShipsStatus();

    void FakePopulateIndicators();
    /// Lights one slot, and goes on doing so until all are lit or `StopTimer` is called.
    void FakeConnectingShip();
    void StopTimer() { _timerRoutine.Stop(); }

private:
    using Slots = std::vector<Ref<UIMatchShip>>;

    /// The slots are collected on first use, which may come before the screen is first shown.
    const Slots& SlotsOf(bool isEnemy);
    Text& CountOf(bool isEnemy) const { return isEnemy ? *enemyTeamNumText : *myTeamNumText; }
    void LightRandomSlot();
    Routine RandomWait(float waitTime);

    Slots _myTeamIcons, _enemyTeamIcons;
    RoutineHandle _timerRoutine;
};

/// A row of both line-ups with their counts, as large as its content.
IndicatorController& AddTeamSlots(Node& parent);

}  // namespace Quorvane
