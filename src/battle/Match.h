#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/PropertyTable.h"
#include "battle_rules/contracts/Enums.h"
#include "core/Game.h"
#include "core/ModelNames.h"
#include "core/RoomProps.h"
#include "core/resources/ICoroutine.h"

namespace Contracts {
struct BattleSettingsResponse;
struct HealthAfterCollisionEvent;
struct Position;
}  // namespace Contracts

namespace Moravel::Models {
struct MoravelBattleModeData;
struct RoomSettings;
}  // namespace Moravel::Models

namespace Moravel::Plugin {
class PlayerEntity;
}

namespace Client::Battle {
class BattleController;
class EventDispatcher;
}  // namespace Client::Battle

namespace Quorvane {

class BattlePerfomance;
class BattlePingAnalytics;
class IBattleSystem;
class OfflineBattle;
class Player;
class PlayerAccuracy;
class RoomActions;
class Ship;
class ShipCamera;
class ShipCameras;
class WindController;
enum class TypeControl;

/// How a battle ended for the local player. `GameOver`: out of ships while the team still has the upper hand.
enum class BattleResult { Unknown, Victory, Defeat, GameOver };

/// This client's side of a battle, from joining a room to the results. There is one for the whole run, and what it
/// tells of a battle stays readable until the next room is ready. docs/architecture.md follows one battle through it.
class Match : public Lifetime {
public:
    /// The preferences in which the score waits between two ships.
    static constexpr char SavedKillsKey[] = "KLS";
    static constexpr char SavedDamageKey[] = "DMG";

    Event<Ship&> ShipDestroyed;
    /// A living ship was replaced by another.
    Event<Ship&> ShipRemoved;
    /// A participant's ship, which may be null, and its damage and kills so far.
    Event<Ship*, int, int> StatsChanged;
    /// The room is ready, and the room's objects have gone.
    Event<> StartMatch, FinishMatch;
    /// The battle screen is up, and the start countdown is over. Both come again with each respawn.
    Event<> BattleStarted, MatchStarted;
    Event<> SelfPlayerDeath, SelfPlayerVictory, SelfPlayerDefeat;

    bool mapLoaded = false;
    /// The start countdown has ended, and the game time at which it did.
    bool gameStarted = false;
    float timeWhenGameStarted = 0;

    Match();
    ~Match();

    // Joining (MatchJoin.cpp)

    /// `val` picks the mode's record; `overVal` is what the matchmaking asks for and the result records.
    void SetMode(int val, int overVal);
    int SelectedMode() const { return _selectedMode; }
    int OverridedMode() const { return _overridedSelectedMode; }
    /// Null when the static data has no such mode.
    const Models::MoravelBattleModeData* GetSelectedBattleModeDataByMode() const;
    /// The mode's limit; the tutorial's when the mode has none, or there is no such mode.
    int SelectedMaxPlayers() const;
    /// Fetches the tokens, then creates or joins a room. The connection must be ready.
    void JoinRandom(int roomNumber);
    /// The properties of a new room. Its map is never the one drawn last.
    PropertyTable GetNewRoomProps();
    /// What a room must have for this client to join it.
    PropertyTable GetRoomHash(int roomNumber) const;

    /// Empty outside a battle.
    const std::optional<RoomProps>& Settings() const { return _settings; }
    const std::string& RoomName() const { return _roomName; }
    /// A `MapsBattle` name; empty outside a room.
    std::string MapName() const;
    bool IsTutorialMatch() const;
    /// May be null.
    const Models::RoomSettings* CurrentRoomSettings() const;

    // The battle's parts

    bool HasBattle() const { return _battle != nullptr; }
    /// Throws before the first join.
    Client::Battle::BattleController& Battle() const;
    /// The in-process referee; null when the last battle was fought online.
    Quorvane::OfflineBattle* OfflineBattle() const { return _offlineBattle.get(); }
    /// True from the loading of the battle's map until the next scene. The two after it throw otherwise.
    bool HasBattleSystem() const;
    Quorvane::ShipCameras& ShipCameras() const;
    Quorvane::WindController& WindController() const;
    /// Null outside a battle.
    ShipCamera* CurrentShipCamera() const;
    /// Zero in a calm, and outside a battle.
    Vec3 WindDirection() const;
    void SetTutorRaycasterActive(bool active);
    Quorvane::PlayerAccuracy& PlayerAccuracy() const { return *_playerAccuracy; }

    // Phases (MatchPhases.cpp, MatchStart.cpp)

    /// From the connection to the finish.
    bool InGame() const { return _inGame; }
    bool IsGathering() const { return _isGathering; }
    bool Gathered() const { return _progress.gathered; }
    bool Loaded() const { return _progress.loaded; }
    /// The start countdown has begun.
    bool PreStarted() const { return _progress.preStarted; }
    bool Started() const { return _progress.started; }
    bool Finished() const { return _progress.finished; }
    void SetMatchFinished() { _progress.finished = true; }
    /// The player has lost at least one ship in this battle.
    bool PlayerIsDead() const { return _progress.playerIsDead; }

    /// Keeps further players out of an online room.
    static void CloseAndInvisibilityRoom();
    /// Shows the player's stocks on the battle screen.
    static void ResetConsumables();

    // Combat (MatchCombat.cpp)

    void ShipDeath(Ship& ship);
    void ShipHide(Ship& ship);
    /// Counts damage dealt by the local player's current ship.
    void AddShipDamage(Contracts::CannonballType ammo, int damage);

    // The end (MatchFinish.cpp)

    BattleResult Result() const { return _progress.result; }
    static BattleResult GetBattleResult(bool won);
    /// Negative when `left` has done more damage.
    static int SortPlayersByDamage(const Player* left, const Player* right);
    /// Among the teammates by damage, from 1. Empty without teammates.
    static std::optional<int> CurrentPlayerPlace();
    int PlayerPlaceOnFinish() const { return _playerPlaceOnFinish; }
    /// Notes that the player's battle ends now, and with it the ship's life unless a ship was lost before.
    void RecordEnd();
    /// Stores a defeat unless a result is stored, and asks the backend to pay what is stored.
    void ApplyReward();
    /// The player has doubled the reward before taking it: that is what is to be paid, even by a later start.
    void KeepDoubledReward();

    // Figures for the result screens and analytics

    /// The player's totals, as of the last sinking or the finish.
    int Kills() const { return _progress.kills; }
    int Damage() const { return _progress.damage; }
    TimeSpan MatchTime() const;
    TimeSpan SurvivalTime() const;
    int ShipKills() const { return _shipLife.kills; }
    int ShipDamage() const { return _shipLife.damage; }
    int ShipDamageByCannonballType(Contracts::CannonballType ammo) const;
    TimeSpan ShipSurvivalTime() const;
    TimeSpan ShipSpawnTimeFromMatchStart() const { return _shipSpawnTime - _matchStartTime; }
    int ConsumablesConsumedAmount(Contracts::ConsumeType type) const;
    int InputModeChangedTimes() const { return _progress.inputModeChangedTimes; }
    /// Seconds, up to `LastTimeControlsChanged`.
    double InputModeTimeUsed(TypeControl control) const;
    DateTime LastTimeControlsChanged() const { return _lastTimeControlsChanged; }

private:
    using Ids = std::vector<std::uint8_t>;

    /// Starts afresh with each room.
    struct Progress {
        bool gathered = false, loaded = false, preStarted = false, started = false, finished = false;
        bool playerIsDead = false;
        BattleResult result = BattleResult::Unknown;
        int kills = 0;
        int damage = 0;
        int inputModeChangedTimes = 0;
        std::map<TypeControl, double> inputModeTimeUsed;
        std::map<Contracts::ConsumeType, int> consumed;
    };

    /// Starts afresh with each of the player's ships.
    struct ShipLife {
        int kills = 0;
        int damage = 0;
        std::map<Contracts::CannonballType, int> damageByAmmo;
    };

    void BuildBattle(const std::string& battleToken);
    void ChooseRoom();
    void CreateOwnRoom(int maxPlayers, int battleNumber);
    void OnRoomSpawn();
    void StartOfflineBattle();
    void Init();
    void ListenToBattle();
    void OnRoomEvent(std::uint8_t eventCode, const std::vector<std::uint8_t>& content, int senderId);
    void OnRoomDespawn();
    /// Calls back unless the room has been left by then.
    void WaitInRoom(float seconds, std::function<void()> callback);

    void Dispatcher_OnGathering(int gatheringTime);
    void CreateBattleSystem();
    void Dispatcher_OnChooseShip(const Ids& shipIds, int estimatedShipsCount, int timeLeft);
    void ChooseShip();
    void Dispatcher_OnSpawnPlayer(int playerId, std::shared_ptr<Moravel::Plugin::PlayerEntity> playerEntity,
                                  int spawnIndex, const Contracts::Position& spawnPos);
    static void RespawnBot(int playerId);
    void RespawnPlayer(int playerId);
    void ResumeBattle(int playerId);
    void Dispatcher_OnLoad(const std::vector<int>& shipIds, int loadTime);
    Routine WaitForSelfPlayer(std::vector<int> shipIds, float loadTime);
    void Load(const std::vector<int>& shipIds, int loadTime);
    void OnShipsPreloaded();
    void Dispatcher_OnStart(int startTime, const Ids& botIds);
    void ShowBattleScreen(int startTime);
    void EndCountdown();

    void Dispatcher_OnHealth(int playerId, int targetPlayerId, Contracts::PartType part, int health);
    void DispatcherOnCollisionHealth(const Contracts::HealthAfterCollisionEvent& healthEvent);
    void UpdateHealth(Ship& attacker, Ship& victim, Contracts::PartType part, int health);
    void Dispatcher_OnConsume(int playerId, int startTime, Contracts::ConsumeType type);
    void Dispatcher_OnDestroy(int playerId, int targetPlayerId);
    void OnOwnShipDestroyed(Ship& ship, Ship* killer);
    void EndWithoutShips(int playerId);
    Routine AwaitOfflineVerdict(int playerId);
    void Dispatcher_OnLeave(int playerId);
    void Dispatcher_OnStatsChange(int playerId, int damage, int kills);
    void DispatcherOnWindStart(int xAxis, int zAxis);
    void DispatcherOnWindStop();
    void CopyOwnScore();
    void ReadOwnScore();
    /// Her last ship is down: her score and the result of her battle stand as the rules stored them.
    void CloseOwnScore();

    void Dispatcher_OnFinish(int playerId, bool won);
    void Dispatcher_OnFinishDelayed(int playerId, bool won);
    void OnLeftRoom();
    void EndBattleSystems();
    void OnInputModeChanged(TypeControl oldControl, TypeControl newControl);

    std::unique_ptr<Client::Battle::EventDispatcher> _events;
    std::unique_ptr<Quorvane::PlayerAccuracy> _playerAccuracy;
    std::unique_ptr<BattlePingAnalytics> _battlePingAnalytics;
    Ref<BattlePerfomance> _battlePerfomance;

    // Replaced by each join.
    std::unique_ptr<Contracts::BattleSettingsResponse> _response;
    std::unique_ptr<RoomActions> _currentRoom;
    std::unique_ptr<Client::Battle::BattleController> _battle;
    std::unique_ptr<Quorvane::OfflineBattle> _offlineBattle;
    Ref<IBattleSystem> _battleSystem;
    Lifetime _listening;  // From `Init` to the teardown.
    OwnedRoutine _waitForSelfPlayer;
    OwnedRoutine _awaitOfflineVerdict;
    Lifetime _waits;  // Until the next join, so that no wait of one battle reaches into the next.

    int _selectedMode = 0;
    int _overridedSelectedMode = 0;
    int _selectedRoomNumber = 0;
    std::optional<int> _lastMapIndex;
    std::optional<RoomProps> _settings;
    std::string _roomName;

    Progress _progress;
    ShipLife _shipLife;
    bool _inGame = false;
    bool _isGathering = false;
    bool _isCoreTutorial = false;
    bool _alreadyFinished = false;  // The player has no ship left.
    bool _rammingScoreDue = false;  // A collision of hers was dealt with, and its score is still to come.
    int _receivedHits = 0;          // In the last half second.
    int _playerPlaceOnFinish = 0;
    DateTime _matchStartTime, _matchEndTime, _matchSelfDeathTime, _shipSpawnTime, _lastTimeControlsChanged;
};

}  // namespace Quorvane
