#pragma once

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// A health bar that eases to its value, and marks damage and repair with layers that fade.
class UIHealthBarOld : public Component {
public:
    static constexpr int FullHealth = -1;

    Ref<Image> health, damage, repair;  // Set by the layout.

    void Init(int maxHealth, int currentHealth = FullHealth);
    void OnDamage(int amount);
    void OnRestore(int amount);

private:
    void OnFrame() override;
    void SetCurrentHealth(int points);

    int _maxHealth = 0;
    int _currentHealth = 0;
    float _desiredHealthFill = 0;
    float _fillSDSpeed = 0;
    /// The layout's opacities of the two layers, read before they first fade.
    std::optional<float> _damageColorFullAlpha, _repairColorFullAlpha;
};

/// The simpler status panel, without the guns. The screen that shows it feeds it.
class UIPlayerShipOld : public BaseUI {
public:
    // Set by the layout.
    Ref<RectTransform> shipAnchor;
    Ref<UIHealthBarOld> sailsHealth, hullHealth;
    Ref<Text> playerName, speed;

    void Init(const std::string& name, int maxHullHealth, int maxSailsHealth);
    void Deinit();
    void SetHealth(int hullPoints, int sailPoints);
    /// The ship's heading, in degrees, and her speed.
    void UpdateProperites(float rotation, int shipSpeed);

private:
    void OnSpawn() override { Deinit(); }
    void OnFrame() override;

    int _hullHealthValue = 0;
    int _sailsHealthValue = 0;
    float _currentShipRot = 0;
    float _desiredShipRot = 0;
    bool _inited = false;
};

void Lay(UIPlayerShipOld& panel, Node& root);

}  // namespace Quorvane
