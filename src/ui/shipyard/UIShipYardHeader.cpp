#include "ui/shipyard/UIShipYardHeader.h"

#include "backend/Backend.h"
#include "base/Format.h"
#include "core/App.h"
#include "model/PlayerData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/port/UIPlayerHeader.h"

namespace Quorvane {

void UIShipYardHeader::OnSpawn() {
    App::UIManager().Bind(showProfile, UIEnums::UIShipYardHeader_showProfile, [] { App::UI().ShowProfile(); });
    App::UIManager().Bind(goToBank, UIEnums::UIShipYardHeader_OnClick, [] { App::UI().ShowBank("silver"); });
    playerInfoUpDate = GetNode().Get<UIPlayerHeader>();
    UpDateInfoHeader();
    App::PlayerData().OnUpdate.Add(*this, [this] { UpDateInfoHeader(); });
}

void UIShipYardHeader::OnDespawn() {
    App::PlayerData().OnUpdate.RemoveAll(*this);
    App::UIManager().UnBind(UIEnums::UIShipYardHeader_showProfile);
    App::UIManager().UnBind(UIEnums::UIShipYardHeader_OnClick);
}

void UIShipYardHeader::UpDateInfoHeader() {
    if (!App::Backend().PlayerData().HasUser()) return;
    const auto& player = App::Backend().Player();
    playerName->SetText(player.Name);
    rubyCount->SetText(ToText(player.Money.Point));
    silverCount->SetText(ToText(player.Money.Silver));
    goldCount->SetText(ToText(player.Money.Gold));
    if (playerInfoUpDate) playerInfoUpDate->UpdatePlayerPanel();
}

}  // namespace Quorvane
