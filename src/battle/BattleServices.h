#pragma once

#include <string_view>

#include "core/CoreServices.h"

namespace Quorvane {

class AnimShipDeath;
class BattleFinalizer;
class EdgeViewHolder;
class MapBattle;
class MapEdgeView;
class Match;
class NetworkRateController;
class ObservingCamera;
class P2PNet;
class PlayersHolder;
class ShipCamera;

/// What the wiring keeps for the battle: the battle's scene while it is loaded.
struct BattleState {
    Ref<Quorvane::MapBattle> mapBattle;
};

/// The battle's services: the connection to the rooms, this client's match, its players, ships and cameras.
struct BattleServices {
    static constexpr std::string_view ShipDeathAnimName = "Anim_Ship_Death_2";

    static P2PNet& Net() { return CoreServices::Require<P2PNet>(); }
    static Quorvane::Match& Match() { return CoreServices::Require<Quorvane::Match>(); }
    static Quorvane::PlayersHolder& PlayersHolder() { return CoreServices::Require<Quorvane::PlayersHolder>(); }
    static Quorvane::BattleFinalizer& BattleFinalizer() { return CoreServices::Require<Quorvane::BattleFinalizer>(); }
    static NetworkRateController& NetworkController() { return CoreServices::Require<NetworkRateController>(); }
    static Quorvane::EdgeViewHolder& EdgeViewHolder() { return CoreServices::Require<Quorvane::EdgeViewHolder>(); }
    /// The current camera of the match; null outside a battle.
    static Quorvane::ShipCamera* ShipCamera();
    static ObservingCamera& ObserveCamera() { return CoreServices::Require<ObservingCamera>(); }

    /// The battle's scene; null while it is not loaded.
    static Quorvane::MapBattle* MapBattle() { return CoreServices::Require<BattleState>().mapBattle.Get(); }
    static bool IsMapBattle() { return MapBattle() != nullptr; }

    static MapEdgeView& SpawnMapEdgeView();
    static AnimShipDeath& SpawnAnimShipDeath();
};

}  // namespace Quorvane
