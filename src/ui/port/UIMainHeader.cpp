/*
 * Hides the cheats button, ties the battle button to GoBattle and sends the player into battle.
 * GoBattle settles on a room number, and GoBattleInRoom does the rest, so a caller that already
 * has a room can start there.
 */
#include "ui/port/UIMainHeader.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "battle/BattleServices.h"
#include "battle/P2PNet.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "services/analytics/AnalyticsData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/framework/widgets/SetVisible.h"
#include "ui/port/RoomsHelper.h"

namespace Quorvane {

void UIMainHeader::OnSpawn() {
    SetVisible(CheatsButton, false);
    UIServices::UIManager().Bind(toFightButton, UIEnums::UIMainHeader_StartBattle, [] { GoBattle(); });
}

void UIMainHeader::GoBattle() {
    const auto& rooms = BackendServices::CommonData().RoomsSettings;
    const auto& player = BackendServices::Backend().Player();
    // Without matchmaking groups a room is always computed from the highest rank; with them, only
    // for a player who may choose. Otherwise the number is 0.
    const bool byRoom = !RoomsHelper::UseMmg() || RoomsHelper::CanChooseRoom(rooms, player);
    const int roomNumber = byRoom ? RoomsHelper::GetRoom(rooms, RoomsHelper::HighestRank(player)) : 0;
    Log::Info("Go to battle with roomNumber:{}", roomNumber);
    GoBattleInRoom(roomNumber);
}

void UIMainHeader::GoBattleInRoom(int roomNumber) {
    // A connection still open is closed before the flow heads for the new battle.
    if (BattleServices::Net().Client().IsConnected()) BattleServices::Net().Disconnect();
    CoreServices::Flow().GoToBattle(0, roomNumber);
    AnalyticsData::GoToBattleButtonClick();
    CoreServices::EventsManager().Raise(EventLogic::StartBattle);
    UISound::Post("UI_ClickBattle");
}

}  // namespace Quorvane
