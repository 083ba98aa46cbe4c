/*
 * Creates the long-lived parts of the match, connects it to the room's events and answers
 * questions about the battle. The setters of its state are spread over the other phases; the
 * getters here read what those left behind in `_progress`, `_shipLife` and the time stamps.
 * Questions that may come outside a battle check for the battle system and answer null or zero.
 */
#include "battle/Match.h"

#include "backend/BackendServices.h"
#include "battle/BattleServices.h"
#include "battle/IBattleSystem.h"
#include "battle/MatchEvent.h"
#include "battle/P2PNet.h"
#include "battle/WindController.h"
#include "battle/cameras/ShipCameras.h"
#include "battle/client/BattleController.h"
#include "battle/client/EventDispatcher.h"
#include "battle/offline/OfflineBattle.h"
#include "battle/statistics/BattlePerfomance.h"
#include "battle/statistics/BattlePingAnalytics.h"
#include "battle/statistics/PlayerAccuracy.h"
#include "core/boot/Boot.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"

namespace Quorvane {
namespace {

template <class Key, class Value>
Value OrZero(const std::map<Key, Value>& figures, Key key) {
    // Uses `find` because `operator[]` is not available on a const map. A key never recorded
    // counts as zero.
    const auto found = figures.find(key);
    return found == figures.end() ? Value{} : found->second;
}

}  // namespace

Match::Match()
    : _events(std::make_unique<Client::Battle::EventDispatcher>()),
      _playerAccuracy(std::make_unique<Quorvane::PlayerAccuracy>()),
      _battlePingAnalytics(std::make_unique<BattlePingAnalytics>()),
      _battlePerfomance(Boot::Create<BattlePerfomance>()) {
    MatchEvent::SpawnedEvent.Add(this, &Match::OnRoomSpawn);
    MatchEvent::DespawnedEvent.Add(this, &Match::OnRoomDespawn);
    // This flag turns true before any room is joined, so it does not promise that `Battle()` can
    // be called.
    BattleServices::Net().ConnectToMaster.Add(*this, [this] { _inGame = true; });
    BattleServices::Net().LeftRoom.Add(this, &Match::OnLeftRoom);
}

// Defaulted here because the `unique_ptr` members point to types that the header only declares,
// and deleting them needs the full types.
Match::~Match() = default;

void Match::WaitInRoom(float seconds, std::function<void()> callback) {
    Boot::WaitTime(seconds, _waits, [callback = std::move(callback)] {
        // `InRoom` cannot tell one room from another. Only ending `_waits` at the next join keeps
        // an old callback out of a new battle.
        if (BattleServices::Net().InRoom()) callback();
    });
}

std::string Match::MapName() const {
    const Rooms::RoomInfo* room = BattleServices::Net().Client().CurrentRoom();
    return room ? EnumName(RoomProps::FromHashtable(room->Properties).map) : "";
}

bool Match::IsTutorialMatch() const {
    // Outside a room the name is empty, so the answer is false.
    return MapName() == EnumName(MapsBattle::Map_Battle_Tutorial);
}

const Models::RoomSettings* Match::CurrentRoomSettings() const {
    const auto& rooms = BackendServices::CommonData().RoomsSettings;
    const auto found = std::ranges::find(rooms, _selectedRoomNumber, &Models::RoomSettings::RoomNumber);
    // Points into the common data's own list, so it must not be kept across a change to that list.
    return found == rooms.end() ? nullptr : &*found;
}

Client::Battle::BattleController& Match::Battle() const {
    if (!_battle) throw std::logic_error("No battle has been joined");
    return *_battle;
}

bool Match::HasBattleSystem() const {
    return static_cast<bool>(_battleSystem);
}

ShipCameras& Match::ShipCameras() const {
    return _battleSystem->Camera();
}

WindController& Match::WindController() const {
    return _battleSystem->WindController();
}

ShipCamera* Match::CurrentShipCamera() const {
    // The check must precede `ShipCameras()`, which goes straight through `_battleSystem`.
    return _battleSystem ? ShipCameras().CurrentShipCamera() : nullptr;
}

Vec3 Match::WindDirection() const {
    return _battleSystem ? WindController().WindDirection() : Vec3();
}

void Match::SetTutorRaycasterActive(bool active) {
    if (_battleSystem) _battleSystem->SetTutorRaycasterActive(active);
}

TimeSpan Match::MatchTime() const {
    // An end stamp older than the start would give a negative span, which becomes zero here. A
    // start at 100 s and an end at 340 s give 240 s.
    return std::max(_matchEndTime - _matchStartTime, TimeSpan{});
}

TimeSpan Match::SurvivalTime() const {
    return std::max(_matchSelfDeathTime - _matchStartTime, TimeSpan{});
}

TimeSpan Match::ShipSurvivalTime() const {
    // Runs up to the moment of the call, unlike the two spans above, so `_shipSpawnTime` has to
    // come from this same clock.
    return BackendServices::PlayerData().Now() - _shipSpawnTime;
}

int Match::ShipDamageByCannonballType(Contracts::CannonballType ammo) const {
    return OrZero(_shipLife.damageByAmmo, ammo);
}

int Match::ConsumablesConsumedAmount(Contracts::ConsumeType type) const {
    return OrZero(_progress.consumed, type);
}

double Match::InputModeTimeUsed(TypeControl control) const {
    return OrZero(_progress.inputModeTimeUsed, control);
}

}  // namespace Quorvane
