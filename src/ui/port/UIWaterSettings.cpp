/*
 * Shows and changes the player's water quality through one of two widgets, a switch or a slider.
 * Init picks the widget from the player's feature group and hands it the report callback; OnShow
 * refreshes the picked one from the stored setting. A player's change goes through ChangeWater,
 * which applies the type, then reports it.
 */
#include "ui/port/UIWaterSettings.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/PlayerFeatureGroups.h"
#include "core/CoreServices.h"
#include "core/settings/Settings.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/UISound.h"

namespace Quorvane {

void UIWaterSetting::Init(Callback onSettingChanged) {
    _settingChanged = std::move(onSettingChanged);
    UpdateState();
}

WaterType UIWaterSetting::StoredType() {
    return static_cast<WaterType>(Settings::Inst().WaterType.Int());
}

void UIWaterSetting::ChangeWater(WaterType type) {
    CoreServices::SetWaterType(type);
    if (_settingChanged) _settingChanged(AnalyticsData::SettingType::GoodWater, EnumName(type));
    UISound::Post("UI_ClickSet");
}

void UIGoodWaterSetting::UpdateState() {
    // The handler is off while the stored value is set, since otherwise showing the setting would
    // apply and report it as a change.
    goodWater->ValueChanged.Remove(this, &UIGoodWaterSetting::SetWaterQuality);
    if (StoredType() != WaterType::None) goodWater->SetIsOn(StoredType() == WaterType::Good);
    goodWater->ValueChanged.Add(this, &UIGoodWaterSetting::SetWaterQuality);
}

void UILuxWaterSetting::UpdateState() {
    waterSettings->ValueChanged.Remove(this, &UILuxWaterSetting::OnSlid);
    // The slider counts from 0, the stored type from 1: a stored 3 shows as 2, and OnSlid turns 2
    // back into 3.
    if (StoredType() != WaterType::None) waterSettings->SetValue(static_cast<float>(StoredType()) - 1);
    waterSettings->ValueChanged.Add(this, &UILuxWaterSetting::OnSlid);
}

void UIWaterSettings::Init(IUISetting::Callback onSettingChanged) {
    const auto lux = BackendServices::Backend().PlayerGroups().GetSetting<Models::LuxWaterFeatureSetting>(
        Models::FeatureType::LuxWater);
    if (!lux || lux->LuxSettingsType == Models::LuxWaterFeatureType::None)
        return SetNoLuxWater(std::move(onSettingChanged));
    Choose(*luxWaterSettings, std::move(onSettingChanged));
}

void UIWaterSettings::OnShow() {
    // Empty until Init has chosen a widget.
    if (_currentSetting) _currentSetting->UpdateState();
}

void UIWaterSettings::Choose(UIWaterSetting& setting, IUISetting::Callback onSettingChanged) {
    goodWaterSetting->GetNode().SetActive(&setting == goodWaterSetting.Get());
    luxWaterSettings->GetNode().SetActive(&setting == luxWaterSettings.Get());
    setting.Init(std::move(onSettingChanged));
    _currentSetting = setting;
}

}  // namespace Quorvane
