#include "base/Format.h"
#include "tutorial/ITutorialStep.h"

namespace Quorvane {

// TODO: the steps.
std::shared_ptr<ITutorialStep> TutorialStepFactory::Create(TutorialEnums type) {
    if (type == TutorialEnums::Undefined) return nullptr;
    throw std::invalid_argument(Format("Wrong type {0}", type));
}

}  // namespace Quorvane
