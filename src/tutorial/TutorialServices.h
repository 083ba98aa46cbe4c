#pragma once

#include "core/CoreServices.h"

namespace Quorvane {

class TutorialHandler;
class TutorialProgress;

/// The tutorial's services: the steps that run and the progress that the player has made.
struct TutorialServices {
    static Quorvane::TutorialHandler& TutorialHandler() { return CoreServices::Require<Quorvane::TutorialHandler>(); }
    static Quorvane::TutorialProgress& TutorialProgress() {
        return CoreServices::Require<Quorvane::TutorialProgress>();
    }
};

}  // namespace Quorvane
