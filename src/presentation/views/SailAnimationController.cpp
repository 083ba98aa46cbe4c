/*
 * Translates gear and wind into animator parameters for each sail. The pace is set once, at
 * creation, from the node's name, while gear and wind are set whenever a caller passes them in, as
 * the tester does every frame.
 */
#include "presentation/views/SailAnimationController.h"

namespace Quorvane {
namespace {

// The first mark found anywhere in the name wins and case matters: "Sail_FR_1" gives 0.24, and a
// name with no mark gives the normal pace of 1.
float PaceOf(const std::string& sailName) {
    for (auto [mark, pace] : {std::pair{"FR", 0.24f}, {"CV", 0.35f}, {"SL", 0.21f}}) {
        if (sailName.find(mark) != std::string::npos) return pace;
    }
    return 1;
}

Vec3 AxisOf(SailAnimationController::SailType type) {
    switch (type) {
        case SailAnimationController::SailType::Cross: return Math::Forward;
        case SailAnimationController::SailType::Longitudinal: return Math::Right;
    }
    throw std::out_of_range("sailType");
}

}  // namespace

void SailAnimationController::OnCreate() {
    // Has to come first, since it finds the animator that the next line sets.
    Init();
    if (sailAnimator) sailAnimator->SetFloat(TimeMult, PaceOf(GetNode().Name()));
}

void SailAnimationController::Init() {
    if (!sailAnimator) sailAnimator = GetNode().Get<Animator>();
}

void SailAnimationController::SetShipGear(int gear) {
    if (!sailAnimator) return Log::Error("{} sailAnimator = null!", GetNode().Name());
    // With the default activation gear of 1, gear 0 furls the sail and gear 1 or higher sets it.
    sailAnimator->SetBool(On, gear >= activationGear);
}

void SailAnimationController::SetWindVector(Vec3 wind) {
    // For a wind of length 1, the sail is taken aback when the wind blows within 60 degrees of
    // straight against its axis: dead against gives -1 and so 0, from the side gives 0 and so 1.
    // No wind also gives 0 and counts as filling.
    const bool fills = glm::dot(wind, AxisOf(sailType)) > -0.5f;
    if (sailAnimator) sailAnimator->SetInteger(WindForce, fills ? 1 : 0);
}

void SailControllerTester::OnCreate() {
    for (auto* sail : GetNode().FindAllInChildren<SailAnimationController>())
        _sailAnimationControllers.emplace_back(sail);
}

void SailControllerTester::OnFrame() {
    // Switched off, the wind is a zero vector, which leaves the sails filled, not aback.
    const Vec3 shipRefWind = windActive ? Math::Euler(0, windDirection, 0) * Math::Forward : Vec3(0);
    for (const auto& sail : _sailAnimationControllers) {
        sail->SetWindVector(shipRefWind);
        sail->SetShipGear(shipSpeedGear);
    }
}

}  // namespace Quorvane
