#pragma once

#include <array>
#include <map>

#include "core/resources/Assets.h"
#include "core/settings/BattleInputCommon.h"
#include "platform/widgets/AllWidgets.h"
#include "services/analytics/AnalyticsData.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

class SwitchCameraToggle;
class UIWaterSettings;

/// What the port's and the battle's settings windows share: the scheme buttons, the enemy sectors, and the list of
/// changes that one showing of the window reports when it closes.
class UISettingsBase : public BaseUICloseable {
public:
    // Set by the layout.
    Ref<Slider> sliderSounds, sliderMusic, sliderSens;
    Ref<Toggle> enemySectorsToggle;
    std::vector<Ref<SwitchCameraToggle>> _switchCameraToggles;
    /// Indexed by `TypeControl`.
    std::array<Ref<Button>, 3> _btnControl;
    std::array<Ref<Node>, 3> _selections;

    /// Marks the scheme, and unless `init` chooses it.
    void SelectControl(TypeControl typeControl, bool init);
    void OnSectorToggle(bool newValue);
    void SettingChanged(AnalyticsData::SettingType settingType, const std::string& settingValue);
    void SendAnalytics(const std::map<AnalyticsData::SettingType, AnalyticsData::SettingChange>& settingChanges);
    void OnInputModeChanged(TypeControl oldInput, TypeControl newInput);
    // What the sliders write, and record for the report.
    void SetSoundVolume(float val);
    void SetMusicVolume(float val);
    void SetSensivity(float val);

    const std::map<AnalyticsData::SettingType, AnalyticsData::SettingChange>& Changes() const { return changes; }

    static std::string ControlName(TypeControl type);
    /// "True" or "False", as the reports have it.
    static std::string FlagText(bool value) { return value ? "True" : "False"; }
    static std::string NumberText(float value);

protected:
    /// The scheme buttons are bound by both windows at once, so each takes its own id.
    void BindControls(int id);
    /// Adds a setting to the list, with its present value.
    void Track(AnalyticsData::SettingType type, std::string oldValue) { changes[type] = {std::move(oldValue), {}}; }
    /// Starts a fresh list with every setting that both windows show.
    void TrackSharedSettings();
    /// Puts the stored volumes and sensitivity on the sliders.
    void ShowStoredLevels();
    /// "MainMenu" or "Battle".
    virtual std::string Source() const = 0;
    /// "main_menu" or "battle".
    virtual std::string Screen() const = 0;

    std::map<AnalyticsData::SettingType, AnalyticsData::SettingChange> changes;
};

/// Puts a copy of a settings window over the canvas that the button belongs to.
class SettingButton : public Component {
public:
    ObjectTemplate settings;  // Set by the layout.

    void EnableSettings();
};

}  // namespace Quorvane
