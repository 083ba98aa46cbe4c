/*
 * Keeps a marker on the chart for each ship it is told about. `Init` marks the living ships and
 * subscribes to the battle's events, which then add, reuse or hide markers, while a routine moves
 * them five times a second. `_ships` also holds hidden markers, and `RemoveMarkers` undoes all of
 * it.
 */
#include "ui/battle_hud/UIMiniMap.h"

#include <algorithm>

#include "battle/BattleServices.h"
#include "battle/MapBattle.h"
#include "battle/Match.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/Ship.h"
#include "ui/UIServices.h"
#include "ui/battle_hud/UIMiniShip.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {
namespace {

constexpr double UpdateSeconds = 0.2;

}  // namespace

void UIMiniMap::Init() {
    // Clears what an earlier `Init` left, since a respawn calls this again and would otherwise
    // double the markers and the callbacks.
    RemoveMarkers();
    // Measured once here, so markers are placed by this size until the next `Init`.
    _halfSize = GetMinimapSize() / 2.0f;
    _updates = StartRoutine(UpdateShips());
    for (const auto& ship : BattleServices::PlayersHolder().AllShips()) {
        if (ship && ship->NotDead()) AddShip(*ship);
    }
    BattleServices::PlayersHolder().ShipAdded.Add(_battle, [this](Ship& ship) { Match_OnShipAdded(ship); });
    BattleServices::Match().ShipDestroyed.Add(_battle, [this](Ship& ship) { Match_OnShipDestroyed(ship); });
    BattleServices::Match().ShipRemoved.Add(_battle, [this](Ship& ship) { Match_OnShipRemoved(ship); });
}

void UIMiniMap::Deinit() {
    RemoveMarkers();
    Hide();
}

void UIMiniMap::RemoveMarkers() {
    StopUpdates();
    _battle.CancelCallbacks();
    // The list is emptied before the markers go back, so `_ships` never holds one that has
    // despawned.
    for (const auto& marker : std::exchange(_ships, {})) marker->Despawn();
}

void UIMiniMap::AssignMapSprite(Sprite sprite) {
    mapImage->SetSprite(std::move(sprite));
}

void UIMiniMap::AddShip(Ship& ship) {
    UIMiniShip& marker =
        UIServices::UI().SpawnMiniShip(ship.IsMine() ? *selfMinishipParent : *minishipParent).Init(ship);
    _ships.emplace_back(marker);
    Place(marker);
}

UIMiniShip* UIMiniMap::FindShip(const Ship& ship) const {
    const auto found = std::ranges::find(_ships, &ship, [](const auto& marker) { return marker->Ship(); });
    return found == _ships.end() ? nullptr : found->Get();
}

void UIMiniMap::Match_OnShipAdded(Ship& ship) {
    // Ships are pooled, so a new one may be the very object that a hidden marker remembers.
    if (UIMiniShip* marker = FindShip(ship)) {
        marker->Init(ship);
    } else {
        AddShip(ship);
    }
}

// The marker stays in `_ships` after this and after a removal, so that `Match_OnShipAdded` can
// find it again.
void UIMiniMap::Match_OnShipDestroyed(Ship& ship) {
    if (UIMiniShip* marker = FindShip(ship)) marker->SetDead();
}

void UIMiniMap::Match_OnShipRemoved(Ship& ship) {
    if (UIMiniShip* marker = FindShip(ship)) marker->Hide();
}

Vec2 UIMiniMap::GetMapImageCoords(Vec3 pos) const {
    // Scales map coordinates to the chart: with a half size of 126, (0.5, -1) becomes (63, -126).
    // Without a map the result is the middle.
    return BattleServices::MapBattle() ? BattleServices::MapBattle()->GetMapCoords(pos) * _halfSize : Vec2();
}

void UIMiniMap::Place(UIMiniShip& marker) const {
    if (!marker.Ship()) return;
    const Node& ship = marker.Ship()->GetNode();
    marker.GetRect()->SetAnchoredPosition(GetMapImageCoords(ship.Position()));
    // The widget's angle runs opposite to the ship's yaw, so a yaw of 90 becomes -90.
    marker.GetRect()->SetAngle(-ship.EulerAngles().y);
}

Routine UIMiniMap::UpdateShips() {
    // Has no end of its own; `StopUpdates` ends it.
    while (true) {
        for (const auto& marker : _ships) Place(*marker);
        co_await Wait::Seconds(UpdateSeconds);
    }
}

}  // namespace Quorvane
