/*
 * Turns a step's enum value into a new step object. Steps with a plain number come from a table of
 * maker functions, and the three in-between steps are matched by name. Each call makes a new
 * object, so a repeated step starts with fresh members.
 */
#include "base/Format.h"
#include "tutorial/ITutorialStep.h"
#include "tutorial/steps/BattleSteps.h"
#include "tutorial/steps/PortSteps.h"

namespace Quorvane {
namespace {

using Maker = std::shared_ptr<ITutorialStep> (*)();

template <class Step>
std::shared_ptr<ITutorialStep> Make() {
    return std::make_shared<Step>();
}

/// By step number, from `step_1`.
constexpr Maker Numbered[] = {
    Make<TutorialStep1>,  Make<TutorialStep2>,  Make<TutorialStep3>,  Make<TutorialStep4>,  Make<TutorialStep5>,
    Make<TutorialStep6>,  Make<TutorialStep7>,  Make<TutorialStep8>,  Make<TutorialStep9>,  Make<TutorialStep10>,
    Make<TutorialStep11>, Make<TutorialStep12>, Make<TutorialStep13>, Make<TutorialStep14>, Make<TutorialStep15>,
    Make<TutorialStep16>, Make<TutorialStep17>, Make<TutorialStep18>, Make<TutorialStep19>, Make<TutorialStep20>,
    Make<TutorialStep21>, Make<TutorialStep22>, Make<TutorialStep23>, Make<TutorialStep24>, Make<TutorialStep25>,
    Make<TutorialStep26>, Make<TutorialStep27>, Make<TutorialStep28>, Make<TutorialStep29>, Make<TutorialStep30>,
    Make<TutorialStep31>, Make<TutorialStep32>, Make<TutorialStep33>, Make<TutorialStep34>, Make<TutorialStep35>,
};

}  // namespace

std::shared_ptr<ITutorialStep> TutorialStepFactory::Create(TutorialEnums type) {
    using enum TutorialEnums;
    const int number = static_cast<int>(type);
    // Undefined gives null, whereas a value that has no step throws below.
    if (type == Undefined) return nullptr;
    // The table starts at step 1, so the value 7 reads slot 6 and makes `TutorialStep7`. A new
    // numbered step must go in at the place its enum value gives, without a gap.
    if (number >= 1 && number <= static_cast<int>(std::size(Numbered))) return Numbered[number - 1]();
    if (type == step_1_1) return Make<TutorialStep1_1>();
    if (type == step_17_1_QRemind) return Make<TutorialStep17_1_QRemind>();
    if (type == step_19_workshop_1) return Make<TutorialStep19Workshop1>();
    throw std::invalid_argument(Format("Wrong type {0}", type));
}

}  // namespace Quorvane
