/*
 * Applies the settings that the two windows have in common and records each change against the
 * value the setting had when the window opened. A showing starts with TrackSharedSettings, which
 * rebuilds the list; the setters then write a setting and pass its text to SettingChanged, and
 * SendAnalytics reports the list at the end. The list has to be filled before a control is set,
 * because SettingChanged accepts only settings already in it.
 */
#include "ui/port/UISettingsBase.h"

#include "base/Format.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "core/settings/Settings.h"
#include "platform/widgets/Canvas.h"
#include "presentation/PresentationServices.h"
#include "presentation/sound/AudioManager.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"

namespace Quorvane {

// Both the change list and the control_mode_change event take their text from here, so they name a
// scheme alike.
std::string UISettingsBase::ControlName(TypeControl type) {
    return std::string(EnumName(type));
}

std::string UISettingsBase::NumberText(float value) {
    return Format("{0}", value);
}

void UISettingsBase::BindControls(int id) {
    UIManager& manager = UIServices::UIManager();
    // The index doubles as the TypeControl value, so these keys, the buttons and the enum must
    // keep one order.
    const UIEnums keys[] = {UIEnums::UISettingsMenu_btnSelClassic, UIEnums::UISettingsMenu_btnSelHybrid,
                            UIEnums::UISettingsMenu_btnSelSteering};
    for (int i = 0; i < 3; ++i) {
        manager.Bind(_btnControl[i], keys[i], [this, i] { SelectControl(static_cast<TypeControl>(i), false); }, id);
    }
}

// Runs at each showing with `init` set, to mark the scheme in use, and on a button press without
// it.
void UISettingsBase::SelectControl(TypeControl typeControl, bool init) {
    const int chosen = static_cast<int>(typeControl);
    for (int i = 0; i < std::ssize(_selections); ++i) {
        if (_selections[i]) _selections[i]->SetActive(i == chosen);
        // The chosen scheme's button is switched off, so it cannot be pressed again while it is
        // chosen.
        if (_btnControl[i]) _btnControl[i]->SetInteractable(i != chosen);
    }
    // This happens on `init` too, so Control has a new value equal to the old one even if the
    // player touches nothing.
    SettingChanged(AnalyticsData::SettingType::Control, ControlName(typeControl));
    if (init) return;
    CoreServices::BattleInput().SetCurrentInput(typeControl);
    UISound::Post("UI_ClickSet");
}

void UISettingsBase::OnSectorToggle(bool newValue) {
    Settings::Inst().EnemySectors.SetBool(newValue);
    SettingChanged(AnalyticsData::SettingType::EnemySectors, FlagText(newValue));
    // Raised after the setting is stored, so a listener that reads the setting finds the new
    // value.
    CoreServices::EventsManager().Raise(EventLogic::ToggleEnemySectors, newValue);
}

// Only the new value is replaced: moving a slider from 0.5 to 0.7 and on to 0.2 leaves one entry,
// from 0.5 to 0.2. An unknown setting is logged and dropped, not added, as its old value is no
// longer known.
void UISettingsBase::SettingChanged(AnalyticsData::SettingType settingType, const std::string& settingValue) {
    const auto entry = changes.find(settingType);
    if (entry == changes.end()) {
        Log::Error("Old value of setting {} is not in the changes dictionary, check init!", EnumName(settingType));
        return;
    }
    entry->second.NewValue = settingValue;
}

void UISettingsBase::SendAnalytics(
    const std::map<AnalyticsData::SettingType, AnalyticsData::SettingChange>& settingChanges) {
    // Entries are not filtered: once a list has been started, settings that were not touched go
    // into the report as well.
    if (settingChanges.empty()) return;
    AnalyticsData::SettingsChanged(settingChanges, Source());
}

void UISettingsBase::SetSoundVolume(float val) {
    PresentationServices::AudioManager().SetSoundVolume(val);
    SettingChanged(AnalyticsData::SettingType::SoundVolume, NumberText(val));
    UISound::Post("UI_ClickSetSlider");
}

void UISettingsBase::SetMusicVolume(float val) {
    PresentationServices::AudioManager().SetMusicVolume(val);
    SettingChanged(AnalyticsData::SettingType::MusicVolume, NumberText(val));
}

void UISettingsBase::SetSensivity(float val) {
    Settings::Inst().Sensitivity.SetFloat(val);
    SettingChanged(AnalyticsData::SettingType::Sensitivity, NumberText(val));
    UISound::Post("UI_ClickSetSlider");
}

void UISettingsBase::TrackSharedSettings() {
    using AnalyticsData::SettingType;
    const Settings& settings = Settings::Inst();
    changes.clear();
    Track(SettingType::Control, ControlName(CoreServices::BattleInput().CurrentInput()));
    Track(SettingType::EnemySectors, FlagText(settings.EnemySectors.Bool()));
    Track(SettingType::SoundVolume, NumberText(settings.SoundVolume.Float()));
    Track(SettingType::MusicVolume, NumberText(settings.MusicVolume.Float()));
    Track(SettingType::Sensitivity, NumberText(settings.Sensitivity.Float()));
    // The water type is a number, reported here as a flag: 0 gives "False" and anything else
    // "True".
    Track(SettingType::GoodWater, FlagText(settings.WaterType.Int() != 0));
}

// Moving a slider can call its ValueChanged listeners, which write and record the value. The
// battle window holds them back with a flag; the port window lets them run, so its list must be
// started first.
void UISettingsBase::ShowStoredLevels() {
    const Settings& settings = Settings::Inst();
    sliderSounds->SetValue(settings.SoundVolume.Float());
    sliderMusic->SetValue(settings.MusicVolume.Float());
    sliderSens->SetValue(settings.Sensitivity.Float());
}

void UISettingsBase::OnInputModeChanged(TypeControl oldInput, TypeControl newInput) {
    AnalyticsData::Event("control_mode_change", {{"control_mode_start", ControlName(oldInput)},
                                                 {"control_mode_finish", ControlName(newInput)},
                                                 {"screen", Screen()}});
}

void SettingButton::EnableSettings() {
    // A button outside a canvas puts the copy beside itself, under its own parent.
    auto* canvas = GetNode().FindInParents<Platform::Canvas>();
    Node& copy = settings.Instantiate(canvas ? &canvas->GetNode() : GetNode().Parent());
    copy.SetActive(true);
    // Last among the siblings, so that it is drawn over the others.
    copy.SetAsLastSibling();
}

}  // namespace Quorvane
