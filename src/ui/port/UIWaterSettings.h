#pragma once

#include <functional>
#include <string>

#include "core/Game.h"
#include "core/GameEnums.h"
#include "services/analytics/AnalyticsData.h"

namespace Platform {
class Slider;
class Toggle;
}  // namespace Platform

namespace Quorvane {

/// A widget of the settings windows.
class IUISetting {
public:
    using Callback = std::function<void(AnalyticsData::SettingType, const std::string& value)>;

    virtual ~IUISetting() = default;

    virtual void Init(Callback onSettingChanged) = 0;
    /// Shows the stored value, without reporting a change.
    virtual void UpdateState() = 0;
};

/// What the two water widgets share.
class UIWaterSetting : public Component, public IUISetting {
public:
    void Init(Callback onSettingChanged) override;

protected:
    static WaterType StoredType();
    void ChangeWater(WaterType type);

private:
    Callback _settingChanged;
};

/// A switch between simple and good water.
class UIGoodWaterSetting : public UIWaterSetting {
public:
    Ref<Toggle> goodWater;  // Set by the layout.

    void UpdateState() override;

private:
    void SetWaterQuality(bool good) { ChangeWater(good ? WaterType::Good : WaterType::Simple); }
};

/// A choice of all three waters.
class UILuxWaterSetting : public UIWaterSetting {
public:
    /// Set by the layout, with the whole numbers 0 to 2.
    Ref<Slider> waterSettings;

    void UpdateState() override;

private:
    void OnSlid(float value) { ChangeWater(static_cast<WaterType>(static_cast<int>(value) + 1)); }
};

/// The water's row in the settings. The player's feature group decides which of its two widgets shows.
class UIWaterSettings : public Component {
public:
    // Set by the layout, each on a node of its own.
    Ref<UIGoodWaterSetting> goodWaterSetting;
    Ref<UILuxWaterSetting> luxWaterSettings;

    void Init(IUISetting::Callback onSettingChanged);
    void SetNoLuxWater(IUISetting::Callback onSettingChanged) {
        Choose(*goodWaterSetting, std::move(onSettingChanged));
    }
    void OnShow();

private:
    void Choose(UIWaterSetting& setting, IUISetting::Callback onSettingChanged);

    Ref<UIWaterSetting> _currentSetting;
};

}  // namespace Quorvane
