#pragma once

#include <vector>

#include "core/Game.h"
#include "platform/tween/Animator.h"

namespace Quorvane {

/// Turns a ship's gear and wind into the parameters of one sail's animator.
class SailAnimationController : public Component {
public:
    enum class SailType { Cross, Longitudinal };

    /// The pace of the sail's animations, by the class of its ship.
    static constexpr std::string_view TimeMult = "TimeMult";
    static constexpr std::string_view On = "On";
    /// 1 while the wind fills the sail, 0 while it is taken aback.
    static constexpr std::string_view WindForce = "WindForce";

    /// The lowest gear in which the sail is set.
    int activationGear = 1;
    SailType sailType = SailType::Cross;
    /// That of the same node unless the template sets another.
    Ref<Animator> sailAnimator;

    void Init();
    void SetShipGear(int gear);
    void SetWindVector(Vec3 wind);

private:
    void OnCreate() override;
};

/// A bench for trying the animated sails below it outside a battle.
class SailControllerTester : public Component {
public:
    float windDirection = 0;
    bool windActive = false;
    int shipSpeedGear = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<Ref<SailAnimationController>> _sailAnimationControllers;
};

}  // namespace Quorvane
