/*
 * Ties the edge markers to the player's current ship. Each new ship of the player's replaces the
 * whole set, and the end of the match removes it.
 */
#include "battle/views/EdgeViewHolder.h"

#include "battle/BattleServices.h"
#include "battle/MapEdgeView.h"
#include "battle/Match.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/Ship.h"

namespace Quorvane {

EdgeViewHolder::EdgeViewHolder(Match& match, PlayersHolder& players) {
    match.FinishMatch.Add(*this, [this] { OnFinishMatch(); });
    players.ShipAdded.Add(this, &EdgeViewHolder::OnShipAdded);
}

void EdgeViewHolder::OnShipAdded(Ship& ship) {
    if (!ship.IsSelf()) return;
    OnFinishMatch();  // Those that follow the wreck would fight over the shared material.
    using enum Contracts::Enums::Broadside;
    for (auto side : {Front, Back, Left, Right})
        _edgeViews.emplace_back(BattleServices::SpawnMapEdgeView().Init(side, ship.GetNode()));
}

void EdgeViewHolder::OnFinishMatch() {
    // The list is emptied before the views are despawned, so a repeated call finds nothing to do.
    for (const auto& view : std::exchange(_edgeViews, {})) {
        if (view) view->Despawn();
    }
}

}  // namespace Quorvane
