/*
 * Takes a battle from the referee's verdict to its results, its statistics and its reward.
 * Dispatcher_OnFinish accepts the verdict and, after a pause, Dispatcher_OnFinishDelayed settles
 * the result, unless the player lost her last ship earlier and is already on an end screen.
 * Leaving the room runs OnLeftRoom, which stops the measuring and collects the reward of a battle
 * that never got a result. _inGame, _alreadyFinished and _offlineBattle are shared with the combat
 * code and decide which of these steps apply.
 */
#include <algorithm>

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/UnsentBattleResults.h"
#include "battle/BattleServices.h"
#include "battle/IBattleScreens.h"
#include "battle/IBattleSystem.h"
#include "battle/Match.h"
#include "battle/MatchHud.h"
#include "battle/P2PNet.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/client/BattleController.h"
#include "battle/offline/OfflineBattle.h"
#include "battle/ships/Ship.h"
#include "battle/statistics/BattleAnalytics.h"
#include "battle/statistics/BattlePerfomance.h"
#include "battle/statistics/BattlePingAnalytics.h"
#include "battle/statistics/PlayerAccuracy.h"
#include "core/CoreServices.h"
#include "core/settings/BattleInputCommon.h"
#include "platform/audio/AudioEngine.h"
#include "services/SocialNetworkEvents.h"

namespace Quorvane {
namespace {

// Seconds between the referee's verdict and the results.
constexpr float VictoryDelay = 5;
constexpr float DefeatDelay = 1.5f;

// Counts the players of one side whose ship still floats; a player without a ship counts as sunk.
auto CountAfloat(const PlayersHolder::Players& side) {
    return std::ranges::count_if(side, [](const auto& player) { return player->Ship() && player->Ship()->NotDead(); });
}

}  // namespace

// Ignores a verdict once _inGame is off, so one that comes after the results does nothing. The
// finished flag is set at once, not after the pause, so a death screen still waiting for its delay
// can see it.
void Match::Dispatcher_OnFinish(int playerId, bool won) {
    if (!_inGame) return;
    const float delay = won ? VictoryDelay : DefeatDelay;
    Log::Info("<b>Dispatcher_OnFinish, we {} change music, wait {}sec</b>",
              won ? "<color=green>won</color>" : "<color=red>lose</color>", delay);
    Host().Get<AudioEngine>().SetState("State_Music", "Results");
    if (_alreadyFinished) MatchHud::OnBattleFinished();
    _progress.finished = true;
    WaitInRoom(delay, [this, playerId, won] { Dispatcher_OnFinishDelayed(playerId, won); });
}

// For a player whose battle ended early, the screen she is on decides: death, spectator and
// results each return before the steps below. With no end screen up, she goes through the ordinary
// end like everyone else.
void Match::Dispatcher_OnFinishDelayed(int playerId, bool won) {
    Log::Info("<b>Dispatcher_OnFinishDelayed</b>");
    if (_alreadyFinished) {
        const EndScreen screen = CoreServices::Require<IBattleScreens>().CurrentEndScreen();
        // Her battle is over now whatever screen she is on, so a lost room can no longer take her out of it early.
        if (screen != EndScreen::None) _inGame = false;
        if (screen == EndScreen::Death) return MatchHud::OnBattleFinished();
        if (screen == EndScreen::Spectator) return CoreServices::Flow().Defeat(false);
        // The player is already on the way through the results, which must not begin a second time.
        if (screen == EndScreen::Results) return;
    }

    CopyOwnScore();
    Ship* ship = BattleServices::PlayersHolder().GetShipByID(playerId);
    Log::Info("OnFinish Player {} {}", ship ? ship->PlayerName() : "", won ? "victory" : "defeat");
    // Zero means that there is no place, either because the team is empty or because the player is
    // not in it; real places start at 1.
    _playerPlaceOnFinish = CurrentPlayerPlace().value_or(0);
    if (ship && ship->NotDead()) ship->StopShip();
    // Settled before the victory or defeat event and before the analytics, which are handed the
    // whole match.
    _progress.result = GetBattleResult(won);
    (won ? SelfPlayerVictory : SelfPlayerDefeat).Raise();

    _inGame = false;
    RecordEnd();
    AnalyticsData::BattleEnd(*this, AnalyticsData::QuitReason::Normal);
    AnalyticsData::ShipSpawn(*this, ship);
    SocialNetworkEvents::BattleFinished(BackendServices::Backend().Battles());
}

// A battle that was not won is a GameOver if more teammates than enemies are afloat, otherwise a
// Defeat. Three against two gives GameOver; two against two gives Defeat.
BattleResult Match::GetBattleResult(bool won) {
    if (won) return BattleResult::Victory;
    const PlayersHolder& players = BattleServices::PlayersHolder();
    return CountAfloat(players.Teammates()) > CountAfloat(players.Enemies()) ? BattleResult::GameOver
                                                                             : BattleResult::Defeat;
}

// Orders the higher damage first: 300 on the left against 200 on the right gives -1, the reverse
// gives 1, and equal damage gives 0.
int Match::SortPlayersByDamage(const Player* left, const Player* right) {
    if (!left || !right || left->Damage() == right->Damage()) return 0;
    return right->Damage() < left->Damage() ? -1 : 1;
}

// Ranks the player within the team by damage, on a local list. With damages of 500, 300 and 100
// and the player at 300, she is at index 1 and gets place 2.
std::optional<int> Match::CurrentPlayerPlace() {
    PlayersHolder::Players team = BattleServices::PlayersHolder().Teammates();
    if (team.empty()) return std::nullopt;
    std::ranges::sort(
        team, [](const auto& left, const auto& right) { return SortPlayersByDamage(left.Get(), right.Get()) < 0; });
    const auto self = std::ranges::find_if(team, [](const auto& player) { return player->IsSelf(); });
    return self == team.end() ? 0 : static_cast<int>(self - team.begin()) + 1;
}

// A survivor's time of death is set to the end of the battle, so that her survival lasts the whole
// of it; a sunk player keeps the time noted at her sinking.
void Match::RecordEnd() {
    _matchEndTime = BackendServices::PlayerData().Now();
    if (!PlayerIsDead()) _matchSelfDeathTime = _matchEndTime;
}

// In an offline battle the leave must be reported before the room is cleaned. A result other than
// Unknown means that the battle reached an end, and then no reward is applied here.
void Match::OnLeftRoom() {
    Log::Info("<b>Match OnLeftRoom</b>,Result={}", EnumName(Result()));
    _playerAccuracy->OnBattleFinished();
    _battlePingAnalytics->BattleFinished();
    EndBattleSystems();
    if (_offlineBattle) {
        // As a room server does for a player who leaves: the backend must learn what was spent and earned.
        _offlineBattle->LeaveInfo(RoomActions::LocalActor);
        _offlineBattle->CleanRoom();
    }
    if (Result() == BattleResult::Unknown) ApplyReward();
}

// Reached both when the last ship is lost and when the room is left. The check on the watch keeps
// the performance statistics from being stopped and sent when no measuring is under way.
void Match::EndBattleSystems() {
    if (_battleSystem) _battleSystem->OnBattleEnd();
    if (!_battlePerfomance->IsWatching()) return;
    _battlePerfomance->StopWatch();
    _battlePerfomance->SendStatistics();
    Log::Info("{}", _battlePerfomance->Current()->ToString());
}

// Finishes the battle first and collects its result afterwards; without a controller there is
// nothing to collect. The tutorial flag is read and cleared in one step, so it applies to a single
// reward.
void Match::ApplyReward() {
    if (!_battle) return;
    const bool doubled = MatchHud::WasRewardDoubled();
    const bool isCoreTutorial = std::exchange(_isCoreTutorial, false);
    Log::Info("ApplyReward commercialViewId={} is CoreTutor={}", doubled, isCoreTutorial);
    _battle->Finish(false);

    const bool online = !_offlineBattle;
    // Captures its values by copy, because in an offline battle it is handed to AfterUpload and
    // may outlive this call.
    const auto collect = [=] { BackendServices::Backend().UnsentResults().Collect(doubled, isCoreTutorial, online); };
    _offlineBattle ? _offlineBattle->AfterUpload(collect) : collect();
}

// Records the doubled terms without finishing the battle or clearing the tutorial flag, which
// ApplyReward still has to read.
void Match::KeepDoubledReward() {
    if (!_battle) return;
    BackendServices::Backend().UnsentResults().KeepTerms(true, _isCoreTutorial, !_offlineBattle);
}

// Credits the time since the last change to the mode being left. If that mode had 20 seconds and
// the last change was 40 seconds ago, it now has 60. The first stretch counts from the room's
// spawn, where the time stamp is set.
void Match::OnInputModeChanged(TypeControl oldControl, TypeControl newControl) {
    int& changes = _progress.inputModeChangedTimes;
    Log::Info("<b>Match OnInputModeChanged(): got yer mode changed!</b> old = {}, new = {}, current times = {}",
              EnumName(oldControl), EnumName(newControl), changes);
    if (oldControl == newControl) return;
    Log::Info("Match OnInputModeChanged(): now it's {} times!", ++changes);

    const DateTime now = BackendServices::PlayerData().Now();
    double& used = _progress.inputModeTimeUsed[oldControl];
    // The exchange returns the old time stamp and stores the new one, so no time between two
    // changes is lost or counted twice. An event that changes nothing has returned above and
    // leaves the stamp alone.
    used += (now - std::exchange(_lastTimeControlsChanged, now)).TotalSeconds();
    Log::Info("Match OnInputModeChanged(): control mode {} was used for total {} seconds until now!",
              EnumName(oldControl), used);
}

}  // namespace Quorvane
