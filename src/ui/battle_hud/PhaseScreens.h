#pragma once

#include "core/Game.h"
#include "core/ticks/BackEvent.h"

// What the screens before and after the fighting share.
namespace Quorvane {

void RegisterBattlePhaseTemplates(Templates& templates);

/// For a screen that the back key does not close: takes the press and, on a battle's map, opens the settings.
void OpenBattleSettingsOnBack(FlagEventArgs& press);

/// The three headlines of a battle's end. Any of them may be left out.
struct OutcomeTitles {
    Ref<Node> titleDefeat, titleVictory, titleGameOver;

    /// Shows the one that fits the last battle.
    void ShowOutcome() const;
};

/// The headlines, each of which takes its turn in the column `parent`.
void Lay(OutcomeTitles& titles, Node& parent);

}  // namespace Quorvane
