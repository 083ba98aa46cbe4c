/*
 * Runs the settings window of the port: its two pages, the links, and the graphics and language
 * choices on top of the shared settings. OnCreate binds the widgets once and gathers the level and
 * flag toggles that the layout made. OnEnable and OnDisable handle the graphics slider, while
 * OnShow starts the change list, fills the other controls and subscribes to language and input
 * changes until OnHide reports the list and unsubscribes. Control listeners stay attached while
 * the window fills itself, so the list has to exist before the first slider is set.
 */
#include "ui/port/UISettingsMenu.h"

#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/localization/Localization.h"
#include "core/settings/Settings.h"
#include "platform/device/Device.h"
#include "platform/render/Quality.h"
#include "presentation/cameras/SwitchCameraButton.h"
#include "presentation/sound/AudioManager.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/framework/widgets/Toggler.h"
#include "ui/framework/widgets/UILangFlag.h"
#include "ui/framework/windows/UIDialogWindow.h"
#include "ui/framework/windows/UIRequestGDPR.h"
#include "ui/port/UIWaterSettings.h"

namespace Quorvane {

using AnalyticsData::SettingType;

void UISettingsMenu::OnCreate() {
    UIManager& manager = UIServices::UIManager();
    manager.Bind(btnBack, UIEnums::UISettingsMenu_btnBack, [this] { Hide(); });
    manager.Bind(btnClose, UIEnums::UISettingsMenu_btnClose, [this] { Hide(); });
    // No page may open, and the game cannot tell: each link says where its page is.
    const auto tell = [](const std::string& place) {
        // An empty answer means there is nothing to tell, so only the click is heard.
        if (!place.empty()) UIServices::UI().DialogWindow->ShowMessage(place);
        UISound::Post("UI_ClickButton");
    };
    manager.Bind(rateGame, UIEnums::UISettingsMenu_rateGame, [] {
        UIRequestGDPR::OpenStorePage("settings_rate");
        UISound::Post("UI_ClickButton");
    });
    manager.Bind(privacy, UIEnums::UISettingsMenu_privacy,
                 [tell] { tell(UIRequestGDPR::OpenLink(Loc("gdpr_link_href"), "settings_privacy")); });
    manager.Bind(communityFirst, UIEnums::UISettingsMenu_fb, [tell] {
        tell(UIRequestGDPR::OpenLink(CommunityFirstUrl, "settings_community", Loc("settings_community_first")));
    });
    manager.Bind(communitySecond, UIEnums::UISettingsMenu_vk, [tell] {
        tell(UIRequestGDPR::OpenLink(CommunitySecondUrl, "settings_community", Loc("settings_community_second")));
    });
    // The battle window binds the same button keys with id 0; a different id keeps the two sets
    // apart.
    BindControls(1);

    _waterSettings->Init([this](SettingType type, const std::string& value) { SettingChanged(type, value); });

    _generalToggle->ValueChanged.Add(this, &UISettingsMenu::SetGeneral);
    _controllToggle->ValueChanged.Add(this, &UISettingsMenu::SetControll);
    _generalToggle->SetIsOn(true);
    // Both pages are set directly as well, because a toggle that is already on may not report a
    // change, and the layout leaves both pages visible.
    SetGeneral(true);
    SetControll(false);

    // The base setters are attached without a guard, unlike in the battle window.
    sliderSounds->ValueChanged.Add(this, &UISettingsMenu::SetSoundVolume);
    sliderMusic->ValueChanged.Add(this, &UISettingsMenu::SetMusicVolume);
    sliderSens->ValueChanged.Add(this, &UISettingsMenu::SetSensivity);
    enemySectorsToggle->ValueChanged.Add(this, &UISettingsMenu::OnSectorClicked);

    for (Node* child : boxLevels->GetNode().Children()) {
        // The position in `levels` is the graphics level, so the order of the children matters;
        // children without a toggle are passed over.
        if (auto* toggle = child->Get<Toggle>()) levels.emplace_back(*toggle);
    }
    const Localization& localization = Boot::Localization();
    for (Node* child : boxFlags->GetNode().Children()) {
        auto* flag = child->Get<UILangFlag>();
        if (!flag) continue;
        flags.emplace_back(*flag);
        // A language without its texts cannot be chosen, but its flag stays in the list.
        child->SetActive(localization.HasLanguage(flag->Language()));
    }

    playGames->GetNode().SetActive(false);
    version->SetText(CoreServices::Version().ToString());
}

// The slider is set before the listener is added, so putting the stored level on it neither sets
// the level again through ChangeGraphic nor plays a click.
void UISettingsMenu::OnEnable() {
    UISettingsBase::OnEnable();
    const int level = Settings::Inst().GraphicsLevel.Int();
    Host().Get<Quality>().SetLevel(level);
    graphicSettings->SetValue(static_cast<float>(level));
    graphicSettings->ValueChanged.Add(this, &UISettingsMenu::ChangeGraphic);
}

void UISettingsMenu::OnDisable() {
    // Paired with OnEnable: if it stayed, each time the window was enabled would add one more call
    // for a single move.
    graphicSettings->ValueChanged.Remove(this, &UISettingsMenu::ChangeGraphic);
    UISettingsBase::OnDisable();
}

void UISettingsMenu::OnShow() {
    TrackSharedSettings();
    // Language is tracked by this window alone; OnBoxFlagsOnOnChanged relies on the entry.
    Track(SettingType::Language, std::string(EnumName(Boot::Localization().Language())));

    SelectControl(CoreServices::BattleInput().CurrentInput(), true);
    // Not held back: a slider that moves writes the same value back.
    ShowStoredLevels();

    const int level = CoreServices::GraphicsLevel();
    // A level outside the list, such as -1 or 3 with three toggles, leaves the toggles as they
    // are.
    if (level >= 0 && level < std::ssize(levels)) levels[level]->SetIsOn(true);

    const LocLang current = Boot::Localization().Language();
    // Done before subscribing to OnChanged, so marking the current language is not taken for a
    // choice by the player.
    for (const auto& flag : flags) flag->SetOn(flag->Language() == current);
    boxFlags->OnChanged.Add(this, &UISettingsMenu::OnBoxFlagsOnOnChanged);
    CoreServices::BattleInput().InputModeChanged.Add(this, &UISettingsMenu::OnInputModeChanged);

    // If this moves the toggle, OnSectorClicked writes the same stored value back.
    enemySectorsToggle->SetIsOn(Settings::Inst().EnemySectors.Bool());
    for (const auto& camera : _switchCameraToggles) camera->Init();
    _waterSettings->OnShow();
}

void UISettingsMenu::OnHide() {
    SendAnalytics(changes);
    boxFlags->OnChanged.Remove(this, &UISettingsMenu::OnBoxFlagsOnOnChanged);
    CoreServices::BattleInput().InputModeChanged.Remove(this, &UISettingsMenu::OnInputModeChanged);
    UISound::Post("UI_ClickBack");
}

// The slider gives a float, so 2.0 becomes level 2. The level is not entered in the change list.
void UISettingsMenu::ChangeGraphic(float value) {
    // The level toggles show the level the window opened with; they follow the slider at the next showing.
    CoreServices::SetGraphicsLevel(static_cast<int>(value));
    UISound::Post("UI_ClickSet");
}

void UISettingsMenu::OnSectorClicked(bool value) {
    OnSectorToggle(value);
    UISound::Post("UI_ClickSet");
}

// Bound to the tab's toggle, so it is called with true when the tab is chosen and with false when
// it is left; page and line change together.
void UISettingsMenu::SetGeneral(bool state) {
    _generalSettings->SetActive(state);
    _generalTabLines->SetActive(state);
}

void UISettingsMenu::SetControll(bool state) {
    _controllSettings->SetActive(state);
    _controllTabLines->SetActive(state);
}

void UISettingsMenu::OnBoxFlagsOnOnChanged(Toggle& selected) {
    const auto* flag = selected.GetNode().Get<UILangFlag>();
    // A toggle that carries no language changes nothing.
    if (!flag) return;
    SettingChanged(SettingType::Language, std::string(EnumName(flag->Language())));
    Boot::Localization().SetLanguage(flag->Language());
    UISound::Post("UI_ClickSet");
}

}  // namespace Quorvane
