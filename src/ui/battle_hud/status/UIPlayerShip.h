#pragma once

#include <vector>

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

class GunSquad;
class ShipWeaponMain;

/// A health bar with a trail of what was just lost, and an overlay of what a repair will give back.
class UIPlayerHealth : public BaseUIBehaviour {
public:
    /// Seconds.
    static constexpr float DamageHideDelay = 2;

    Ref<Image> repair, damage, health;  // Set by the layout.

    /// Also fills the bar.
    void SetMax(int max);
    void Set(int val, int restore);

private:
    float ShareOf(int points) const {
        return Math::InverseLerp(0, static_cast<float>(_max), static_cast<float>(points));
    }

    int _max = 0;
    RoutineHandle _hideDamageCoroutine;
};

/// The reload tile of one gun squad. It is shown only while it has a squad.
class UIPlayerSquad : public BaseUIBehaviour {
public:
    // Set by the layout.
    Ref<Image> image;
    Color firing{1, 0, 0}, loading{1, 1, 0}, ready{0, 1, 0};

    void Init(GunSquad& squad);
    void Deinit();
    void UpdateSquad();

private:
    Ref<GunSquad> _squad;
};

/// A ship's status at a glance: name, speed, health, and a plan of her, turned as the camera sees her, with the state
/// of each gun squad. The screen that shows it feeds it.
class UIPlayerShip : public BaseUI {
public:
    // Set by the layout.
    Ref<UIPlayerHealth> sails, hulls;
    Ref<RectTransform> boxShip;
    /// A child for each sector, in the weapon's order, with that sector's tiles below it.
    Ref<Node> boxSectors;
    Ref<Text> textName, textSpeed;

    void Init(const std::string& name, const ShipWeaponMain& weapon, int maxHulls, int maxSails);
    void Deinit();

    void SetHealth(int hullHealth, int restoreHulls, int sailHealth, int restoreSails);
    void SetSpeed(int speed);
    /// The ship's heading, in degrees.
    void SetRotation(float rotation) { _desiredRot = rotation; }

private:
    void OnSpawn() override;
    void OnFrame() override;
    void Reset();

    std::vector<std::vector<Ref<UIPlayerSquad>>> _sectors;
    int _speed = -1;
    float _currentRot = 0;
    float _desiredRot = 0;
    bool _inited = false;
};

void Lay(UIPlayerShip& panel, Node& root);

}  // namespace Quorvane
