#include "tutorial/TutorialConfig.h"

namespace Quorvane {

// TODO: the segments. Without any, start-up leads straight to the port.
TutorialConfig LoadTutorialConfig() {
    return TutorialConfig();
}

}  // namespace Quorvane
