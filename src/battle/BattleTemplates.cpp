/*
 * Registers `MatchEvent` and `Player` as templates whose set-up callbacks leave the node
 * untouched.
 */
#include "battle/BattleTemplates.h"

#include "battle/MatchEvent.h"
#include "battle/Player.h"

namespace Quorvane {

void RegisterBattleTemplates(Templates& templates) {
    templates.Add<MatchEvent>([](MatchEvent&, Node&) {});
    templates.Add<Player>([](Player&, Node&) {});
}

}  // namespace Quorvane
