/*
 * Runs the settings window during a battle, from binding its controls to reporting what was
 * changed. OnCreate attaches the control listeners once; each OnShow starts the change list, fills
 * the controls from the stored settings and then subscribes to input and camera changes, which
 * OnHide undoes. The slider and sector listeners pass through small wrappers that check a flag, so
 * filling the controls does not count as a change by the player.
 */
#include "ui/port/UISettingsBattle.h"

#include "battle/Match.h"
#include "battle/cameras/ShipCameras.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "core/events/Messages.h"
#include "core/events/Messenger.h"
#include "core/settings/Settings.h"
#include "platform/audio/AudioEngine.h"
#include "presentation/cameras/SwitchCameraButton.h"
#include "presentation/sound/AudioManager.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/port/UIWaterSettings.h"

namespace Quorvane {

using AnalyticsData::SettingType;

namespace {

// Gives None when there is no match, or when the match has no battle system yet to ask for its
// cameras.
ShipCameraType CurrentCamera() {
    const Match* match = CoreServices::Find<Match>();
    return match && match->HasBattleSystem() ? match->ShipCameras().CurrentCameraType() : ShipCameraType::None;
}

}  // namespace

void UISettingsBattle::OnCreate() {
    UIManager& manager = UIServices::UIManager();
    manager.Bind(leave, UIEnums::UISettingsBattle_leave, [] {
        CoreServices::EventsManager().Raise(EventLogic::ExitFromBattle);
        UISound::Post("UI_ClickButton");
        UISound::Post("UI_CloseWindow");
    });
    // Shared by the close button and the area around the window, so both leave it the same way.
    const auto back = [this] {
        Hide();
        UISound::Post("UI_ClickBack");
    };
    manager.Bind(close, UIEnums::UISettingsBattle_close, back);
    manager.Bind(freeSpace, UIEnums::UISettingsBattle_freeSpace, back);
    BindControls(0);

    // The wrappers are attached here, not the setters of the base class, because only they look at
    // blockSendingValues.
    sliderSounds->ValueChanged.Add(this, &UISettingsBattle::OnSound);
    sliderMusic->ValueChanged.Add(this, &UISettingsBattle::OnMusic);
    sliderSens->ValueChanged.Add(this, &UISettingsBattle::OnSensitivity);
    enemySectorsToggle->ValueChanged.Add(this, &UISettingsBattle::OnSector);
    // The water controls write their own settings; this callback brings their changes into the
    // same list as the rest.
    _waterSetting->Init([this](SettingType type, const std::string& value) { SettingChanged(type, value); });
}

void UISettingsBattle::OnShow() {
    TrackSharedSettings();
    // Camera is not among the shared settings, so it is added here; without it OnCameraChanged
    // would only log an error.
    Track(SettingType::Camera, AnalyticsData::GetCameraGroup(CurrentCamera()));

    // Needs the list from TrackSharedSettings, since it records the scheme even with `init`.
    SelectControl(CoreServices::BattleInput().CurrentInput(), true);
    // The flag must cover every control that is filled and be cleared right after, or the player's
    // own changes would be ignored.
    blockSendingValues = true;
    ShowStoredLevels();
    enemySectorsToggle->SetIsOn(Settings::Inst().EnemySectors.Bool());
    blockSendingValues = false;
    for (const auto& camera : _switchCameraToggles) camera->Init();

    CoreServices::BattleInput().InputModeChanged.Add(this, &UISettingsBattle::OnInputModeChanged);
    Host().Get<AudioEngine>().SetState("State_Game", "Pause");
    Messenger::Common().Subscribe<ShipCameraSwitchedMessage>(this, &UISettingsBattle::OnCameraChanged);
    _waterSetting->OnShow();
}

// Each subscription made in OnShow is removed here; one left behind would be added again at the
// next showing and handle each change twice.
void UISettingsBattle::OnHide() {
    SendAnalytics(changes);
    CoreServices::BattleInput().InputModeChanged.Remove(this, &UISettingsBattle::OnInputModeChanged);
    Host().Get<AudioEngine>().SetState("State_Game", "Normal");
    Messenger::Common().Unsubscribe<ShipCameraSwitchedMessage>(this, &UISettingsBattle::OnCameraChanged);
}

void UISettingsBattle::OnCameraChanged(const ShipCameraSwitchedMessage& msg) {
    // The report holds the camera's group, not its type, in the same form as the old value tracked
    // in OnShow.
    SettingChanged(SettingType::Camera, AnalyticsData::GetCameraGroup(msg.currentType));
    UISound::Post("UI_ClickSet");
}

void UISettingsBattle::OnSound(float value) {
    if (!blockSendingValues) SetSoundVolume(value);
}

void UISettingsBattle::OnMusic(float value) {
    if (!blockSendingValues) SetMusicVolume(value);
}

void UISettingsBattle::OnSensitivity(float value) {
    if (!blockSendingValues) SetSensivity(value);
}

void UISettingsBattle::OnSector(bool value) {
    if (!blockSendingValues) OnSectorToggle(value);
    UISound::Post("UI_ClickSet");
}

}  // namespace Quorvane
