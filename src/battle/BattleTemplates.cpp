#include "battle/BattleTemplates.h"

#include "battle/MapEdgeView.h"
#include "battle/MatchEvent.h"
#include "battle/Player.h"

namespace Quorvane {

void RegisterBattleTemplates(Templates& templates) {
    templates.Add<MatchEvent>([](MatchEvent&, Node&) {});
    templates.Add<MapEdgeView>([](MapEdgeView&, Node&) {});  // TODO: its mesh.
    templates.Add<Player>([](Player&, Node&) {});
}

}  // namespace Quorvane
