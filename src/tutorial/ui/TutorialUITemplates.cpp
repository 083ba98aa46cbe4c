#include "tutorial/ui/TutorialUITemplates.h"

#include "tutorial/ui/UIHoldingTutorial.h"
#include "tutorial/ui/UITutorQualityReminder.h"
#include "tutorial/ui/UITutorial.h"

namespace Quorvane {

void RegisterTutorialUITemplates(Templates& templates) {
    // TODO: give each its `Lay` function.
    templates.Add<UIHoldingTutorial>([](UIHoldingTutorial&, Node&) {});
    templates.Add<UITutorQualityReminder>([](UITutorQualityReminder&, Node&) {});
    templates.Add<UITutorial>([](UITutorial&, Node&) {});
}

}  // namespace Quorvane
