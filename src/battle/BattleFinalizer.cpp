/*
 * Turns battle events into an orderly way out. The constructor subscribes to the exit events, the
 * match's events and the network's, and the handlers take one of three paths: ExitEarly records
 * the end, reports it and settles the reward before leaving; ExitFromBattle leaves without any of
 * that; a victory or defeat is handed to the flow, which is told the outcome instead of the exit.
 * Some handlers just log.
 */
#include "battle/BattleFinalizer.h"

#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/P2PNet.h"
#include "battle/PlayersHolder.h"
#include "battle/statistics/BattleAnalytics.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "services/ExternalServices.h"
#include "services/analytics/Analytics.h"

namespace Quorvane {

using AnalyticsData::QuitReason;

BattleFinalizer::BattleFinalizer(EventsManager& eventsManager, Match& match) : _match(match) {
    eventsManager.Subscribe(EventLogic::ExitFromBattle, this, &BattleFinalizer::OnExitFromBattle);
    eventsManager.Subscribe(EventLogic::ExitFromBattleByGameClose, this, &BattleFinalizer::OnExitFromBattleByGameClose);
    eventsManager.Subscribe(EventLogic::ExitFromStuckRoom, this, &BattleFinalizer::OnExitStuckRoom);

    match.StartMatch.Add(*this, [] { Log::Info("BattleFinalizer: OnStartMatch"); });
    match.FinishMatch.Add(*this, [] { Log::Info("BattleFinalizer: OnFinishMatch"); });
    match.SelfPlayerDeath.Add(*this, [] { Log::Info("BattleFinalizer: OnSelfPlayerDeath"); });
    match.SelfPlayerVictory.Add(this, &BattleFinalizer::OnSelfPlayerVictory);
    match.SelfPlayerDefeat.Add(this, &BattleFinalizer::OnSelfPlayerDefeat);

    P2PNet& net = BattleServices::Net();
    net.ConnectionFail.Add(this, &BattleFinalizer::OnConnectionFail);
    net.FailedToConnect.Add(this, &BattleFinalizer::OnFailedToConnect);
    // Neither ends anything by itself: during play the map asks for the exit.
    net.Disconnected.Add(*this, [] { ToMenu("OnDisconnected"); });
    // These lambdas capture nothing, so ToMenu has to stay static.
    net.RoomPlayerDisconnected.Add(*this, [] { ToMenu("OnRoomPlayerDisconnected"); });
}

void BattleFinalizer::LeaveRoom() {
    Log::Info("BattleFinalizer: LeaveRoom");
    OnExitFromBattle();
}

void BattleFinalizer::OnExitFromBattle() {
    Log::Info("OnExitFromBattle ==========>>>>> EXIT FROM BATTLE");
    // With the player already dead, going is the normal end of a battle; otherwise it counts as
    // leaving it.
    ExitEarly(_match.PlayerIsDead() ? QuitReason::Normal : QuitReason::Leave);
}

void BattleFinalizer::OnExitFromBattleByGameClose() {
    Log::Info("OnExitFromBattleByGameClose ===>>=======>>>>> EXIT FROM BATTLE BY DROPPING DA PHONE");
    ExitEarly(QuitReason::CloseGame);
}

void BattleFinalizer::OnExitStuckRoom() {
    Log::Info("OnExitStuckRoom ===>> ROOM WAS BAD SO I QUIT BATTLE");
    // Skips ExitEarly, so no end is recorded, no report is made and no reward is applied here.
    ExitFromBattle();
}

void BattleFinalizer::OnConnectionFail(Rooms::DisconnectCause cause) {
    Log::Info("BattleFinalizer: OnConnectionFail");
    // Outside play there is no battle to end, so a lost connection is just reported. ForceSend
    // comes last, so that the events handed over before it are there to be sent.
    if (_match.InGame()) ExitEarly(QuitReason::Disconnect);
    ExternalServices::Analytics().DebugEvent("Room_Connection_Fail", EnumName(cause));
    ExternalServices::Analytics().ForceSend();
}

void BattleFinalizer::OnFailedToConnect(Rooms::DisconnectCause cause) {
    Log::Info("BattleFinalizer: OnFailedToConnect cause = {}", EnumName(cause));
    ExitFromBattle();
}

void BattleFinalizer::OnSelfPlayerVictory() {
    Log::Info("BattleFinalizer: OnSelfPlayerVictory");
    CoreServices::Flow().Victory();
}

void BattleFinalizer::OnSelfPlayerDefeat() {
    Log::Info("BattleFinalizer: OnSelfPlayerDefeat");
    CoreServices::Flow().Defeat(false);
}

void BattleFinalizer::ExitEarly(QuitReason reason) {
    // Comes before the reports, which are given the match with its end already recorded.
    _match.RecordEnd();
    // Nothing that goes wrong with a report may keep the player in the battle.
    Guarded("Reporting a battle's end", [&] {
        // Both reports share one guard, so a failure in the first skips the second, while the
        // reward has a guard of its own and still gets its turn.
        AnalyticsData::BattleEnd(_match, reason);
        AnalyticsData::ShipSpawn(_match, BattleServices::PlayersHolder().SelfShip());
    });
    // Her last ship is down, so the result screens that would have collected the reward are not coming: the backend
    // gets it now. (With no result yet, leaving the room applies it.)
    if (_match.Result() != BattleResult::Unknown) Guarded("Applying a battle's reward", [&] { _match.ApplyReward(); });
    ExitFromBattle();
}

void BattleFinalizer::ExitFromBattle() {
    Log::Info("BattleFinalizer: ExitFromBattle() => ExitFromBattleBehaviour();");
    CoreServices::Flow().ExitFromBattle();
}

void BattleFinalizer::ToMenu(std::string_view occasion) {
    Log::Info("BattleFinalizer: {}", occasion);
    Log::Info("BattleFinalizer: TO MENU");
}

}  // namespace Quorvane
