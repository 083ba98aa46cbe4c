/*
 * Fills the premium window with the bonus percentages each time it is shown, and wires the buttons
 * of the battle mode selector once, when that panel is created. The premium window binds its two
 * buttons on show and releases them on hide.
 */
#include "ui/port/UIPopUpPremium.h"

#include "backend/BackendServices.h"
#include "base/Format.h"
#include "core/boot/Boot.h"
#include "core/localization/Localization.h"
#include "model/CommonData.h"
#include "model/rules/RewardHelper.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/port/UIMainHeader.h"

namespace Quorvane {

void UIPopUpPremium::OnEnable() {
    BaseUICloseable::OnEnable();
    // The exchange returns the old flag, so a window that is enabled again does not subscribe a
    // second time.
    if (std::exchange(_subscribed, true)) return;
    Boot::Localization().OnChanged.Add(this, &UIPopUpPremium::RefreshLocalization);
}

void UIPopUpPremium::RefreshLocalization() {
    _statsLoc = Loc("popup_premium_stats");
}

void UIPopUpPremium::OnShow() {
    RefreshLocalization();
    const auto& modes = BackendServices::CommonData().Modes;
    // The bonus is read from the second mode; with fewer than two modes a default award stands in,
    // so the index never runs past the list.
    const Models::MultiplierAward bonus =
        modes.size() > 1 ? Models::RewardHelper::GetBonusForPremium(modes[1]) : Models::MultiplierAward{};
    silverRate = Percent(bonus.Silver);
    expRate = Percent(bonus.Experience);
    percentsSilverAndExp->SetText(Format(_statsLoc, silverRate, expRate));
    UIServices::UIManager().Bind(backButton, UIEnums::UIPopUpPremium_BackButton, [this] { Hide(); });
    UIServices::UIManager().Bind(closeButton, UIEnums::UIPopUpPremium_CloseButton, [this] { Hide(); });
}

void UIPopUpPremium::OnHide() {
    UIServices::UIManager().UnBind(UIEnums::UIPopUpPremium_BackButton);
    UIServices::UIManager().UnBind(UIEnums::UIPopUpPremium_CloseButton);
    UISound::Post("UI_ClickBack");
}

void UIGameModeSelector::OnCreate() {
    UIManager& manager = UIServices::UIManager();
    // The team battle is the one mode that the port starts, as its battle button does.
    for (int i = 0; i < std::min<int>(3, std::ssize(_btnModes)); ++i) {
        // The buttons share one id and are told apart by the index i, from 0 to 2 at most.
        manager.Bind(_btnModes[i], UIEnums::UIGameModeSelector_Click, [] { UIMainHeader::GoBattle(); }, i);
    }
    manager.Bind(_btnBack, UIEnums::UIGameModeSelector_Back, [this] {
        Hide();
        UIServices::UI().ShowMainMenu();
    });
}

}  // namespace Quorvane
