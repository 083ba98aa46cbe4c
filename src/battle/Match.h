#pragma once

#include <map>
#include <memory>

#include "battle_rules/contracts/Enums.h"
#include "core/Game.h"

namespace Client::Battle {
class BattleController;
}

namespace Quorvane {

class ShipCamera;
class ShipCameras;
class WindController;

/// Counts the local player's shots and hits.
// TODO: the history.
class PlayerAccuracy {
public:
    void AddShoot() { ++_shoots; }
    void AddHit() { ++_hits; }

private:
    int _shoots = 0;
    int _hits = 0;
};

enum class MatchResult { None, Victory, Defeat };

/// One battle, from joining a room to the results.
// TODO: only what ships and the scene flows ask of it is here.
class Match : public Lifetime {
public:
    bool mapLoaded = false;

    void SetMode(int /*selected*/, int /*overriding*/) {}
    int OverridedMode() const { return 0; }
    void JoinRandom(int /*roomNumber*/) {}
    /// A `MapsBattle` name; empty outside a room.
    std::string MapName() const { return {}; }
    MatchResult Result() const { return MatchResult::None; }
    /// Null outside a battle.
    ShipCamera* CurrentShipCamera() const { return nullptr; }

    /// The start countdown has run out.
    bool Started() const { return _started; }
    bool Finished() const { return _finished; }

    Client::Battle::BattleController& Battle() const { return *_battle; }
    Quorvane::ShipCameras& ShipCameras() const { return *_shipCameras; }
    Quorvane::WindController& WindController() const { return *_windController; }
    /// Zero in a calm, and outside a battle.
    Vec3 WindDirection() const { return {}; }

    Quorvane::PlayerAccuracy& PlayerAccuracy() { return _playerAccuracy; }
    /// Counts damage dealt by the local player's current ship.
    void AddShipDamage(Contracts::CannonballType ammo, int damage) {
        _shipDamage += damage;
        _shipDamageByCannonballType[ammo] += damage;
    }

private:
    bool _started = false;
    bool _finished = false;
    std::shared_ptr<Client::Battle::BattleController> _battle;
    Ref<Quorvane::ShipCameras> _shipCameras;
    Ref<Quorvane::WindController> _windController;
    Quorvane::PlayerAccuracy _playerAccuracy;
    int _shipDamage = 0;
    std::map<Contracts::CannonballType, int> _shipDamageByCannonballType;
};

}  // namespace Quorvane
