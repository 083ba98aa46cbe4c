#include "ui/port/UIMainHeader.h"

#include "backend/Backend.h"
#include "battle/P2PNet.h"
#include "core/App.h"
#include "core/events/EventsManager.h"
#include "services/analytics/AnalyticsData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/framework/widgets/SetVisible.h"
#include "ui/port/RoomsHelper.h"

namespace Quorvane {

void UIMainHeader::OnSpawn() {
    SetVisible(CheatsButton, false);
    App::UIManager().Bind(toFightButton, UIEnums::UIMainHeader_StartBattle, [] { GoBattle(); });
}

void UIMainHeader::GoBattle() {
    const auto& rooms = App::CommonData().RoomsSettings;
    const auto& player = App::Backend().Player();
    const bool byRoom = !RoomsHelper::UseMmg() || RoomsHelper::CanChooseRoom(rooms, player);
    const int roomNumber = byRoom ? RoomsHelper::GetRoom(rooms, RoomsHelper::HighestRank(player)) : 0;
    Log::Info("Go to battle with roomNumber:{}", roomNumber);
    GoBattleInRoom(roomNumber);
}

void UIMainHeader::GoBattleInRoom(int roomNumber) {
    if (App::Net().Client().IsConnected()) App::Net().Disconnect();
    App::GoToBattle(0, roomNumber);
    AnalyticsData::GoToBattleButtonClick();
    App::EventsManager().Raise(EventLogic::StartBattle);
    UISound::Post("UI_ClickBattle");
}

}  // namespace Quorvane
