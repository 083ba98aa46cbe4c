#pragma once

#include "ui/port/UISettingsBase.h"

namespace Quorvane {

struct ShipCameraSwitchedMessage;

/// The settings inside a battle: controls, camera, enemy sectors, volumes, sensitivity and water, and the way out of
/// the battle. The game's sounds are paused while it is open.
class UISettingsBattle final : public UISettingsBase {
public:
    // Set by the layout. `freeSpace` covers everything around the window.
    Ref<Button> leave, close, freeSpace;
    Ref<UIWaterSettings> _waterSetting;

    void OnCameraChanged(const ShipCameraSwitchedMessage& msg);

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    std::string Source() const override { return "Battle"; }
    std::string Screen() const override { return "battle"; }

private:
    void OnSound(float value);
    void OnMusic(float value);
    void OnSensitivity(float value);
    void OnSector(bool value);

    /// Set while the window fills its own controls, which must not write the settings back.
    bool blockSendingValues = false;
};

void Lay(UISettingsBattle& window, Node& root);

}  // namespace Quorvane
