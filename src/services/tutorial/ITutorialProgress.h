#pragma once

#include "services/tutorial/TutorialEnums.h"

namespace Quorvane {

/// How far the player has come in the tutorial on this device, as the rest of the game reads it. The tutorial
/// provides it for the whole run.
class ITutorialProgress {
public:
    virtual ~ITutorialProgress() = default;

    virtual TutorialEnums CurrentStep() const = 0;
    virtual bool IsStepPasssed(TutorialEnums step) const = 0;
};

}  // namespace Quorvane
