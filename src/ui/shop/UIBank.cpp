/*
 * Runs the shop's six tabs. Tabs() pairs each mode and key with its toggle and panel, and
 * OnCreate, SetCategory and Category all go through that table. SetCategory only switches a
 * toggle; the handlers that OnCreate adds then show the panel, play the sound and set up the
 * currency cards.
 */
#include "ui/shop/UIBank.h"

#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/shop/FreeGoldInBank.h"
#include "ui/shop/UICurrencyBank.h"

namespace Quorvane {

// Built afresh from the layout's references on each call, so these must be set before OnCreate.
std::array<UIBank::Tab, 6> UIBank::Tabs() const {
    return {{{BankMode::Sales, "sales", salesButton, panelSales},
             {BankMode::Gold, "gold", goldButton, panelGold},
             {BankMode::Silver, "silver", silverButton, panelSilver},
             {BankMode::Chest, "chest", chestsButton, panelChests},
             {BankMode::Point, "point", rubyButton, panelRuby},
             {BankMode::Items, "items", itemsButton, panelItems}}};
}

void UIBank::OnCreate() {
    BaseUICloseable::OnCreate();
    UIServices::UIManager().Bind(backButton, UIEnums::UIBank_BackButton, [] {
        UIServices::UI().GoBack();
        UISound::Post("UI_ClickBack");
    });
    for (const Tab& tab : Tabs()) {
        tab.panel->SetActive(tab.toggle->IsOn());
        // The entry is captured by value, as the array it comes from is gone after the loop.
        tab.toggle->ValueChanged.Add(*this, [this, tab](bool on) {
            tab.panel->SetActive(on);
            if (on) UISound::Post("UI_ClickTab");
            if (tab.mode == BankMode::Gold) {
                goldBank->Init();
                freeGold->CheckGold();
            }
            if (tab.mode == BankMode::Silver) silverBank->Init();
        });
    }
    // The tab that the layout switched on has had no change to hear.
    if (goldButton->IsOn()) goldBank->Init();
    if (silverButton->IsOn()) silverBank->Init();
}

void UIBank::HandleHardwareBackButton(FlagEventArgs& press) {
    // Sets the flag and reads its old value in one step: a press already handled is left alone,
    // and one taken here is marked.
    if (std::exchange(press.flag, true)) return;
    UIServices::UI().GoBack();
}

void UIBank::SetCategory(BankMode category) {
    for (const Tab& tab : Tabs()) {
        if (tab.mode == category) return tab.toggle->SetIsOn(true);
    }
    throw std::invalid_argument("category");
}

void UIBank::SetCategory(const std::string& category) {
    for (const Tab& tab : Tabs()) {
        if (tab.key == category) return tab.toggle->SetIsOn(true);
    }
}

std::optional<BankMode> UIBank::Category() const {
    for (const Tab& tab : Tabs()) {
        if (tab.toggle->IsOn()) return tab.mode;
    }
    return std::nullopt;
}

}  // namespace Quorvane
