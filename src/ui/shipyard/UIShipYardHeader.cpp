/*
 * Keeps the header's name and balances equal to the player document and turns its two tap areas
 * into ways to the profile and the bank. OnSpawn binds the taps, draws once and then listens for
 * updates; OnDespawn undoes both the listening and the bindings.
 */
#include "ui/shipyard/UIShipYardHeader.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "base/Format.h"
#include "model/PlayerData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/port/UIPlayerHeader.h"

namespace Quorvane {

void UIShipYardHeader::OnSpawn() {
    UIServices::UIManager().Bind(showProfile, UIEnums::UIShipYardHeader_showProfile,
                                 [] { UIServices::UI().ShowProfile(); });
    UIServices::UIManager().Bind(goToBank, UIEnums::UIShipYardHeader_OnClick,
                                 [] { UIServices::UI().ShowBank("silver"); });
    playerInfoUpDate = GetNode().Get<UIPlayerHeader>();
    // The first draw is made by hand, since the event reports only later changes.
    UpDateInfoHeader();
    BackendServices::PlayerData().OnUpdate.Add(*this, [this] { UpDateInfoHeader(); });
}

void UIShipYardHeader::OnDespawn() {
    // The listener holds a bare pointer to this header, so it must be gone before the header is.
    BackendServices::PlayerData().OnUpdate.RemoveAll(*this);
    UIServices::UIManager().UnBind(UIEnums::UIShipYardHeader_showProfile);
    UIServices::UIManager().UnBind(UIEnums::UIShipYardHeader_OnClick);
}

void UIShipYardHeader::UpDateInfoHeader() {
    // Without a user the texts stay as they are; a later update fills them.
    if (!BackendServices::Backend().PlayerData().HasUser()) return;
    const auto& player = BackendServices::Backend().Player();
    playerName->SetText(player.Name);
    rubyCount->SetText(ToText(player.Money.Point));
    silverCount->SetText(ToText(player.Money.Silver));
    goldCount->SetText(ToText(player.Money.Gold));
    if (playerInfoUpDate) playerInfoUpDate->UpdatePlayerPanel();
}

}  // namespace Quorvane
