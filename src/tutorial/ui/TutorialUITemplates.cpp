/*
 * Registers the tutorial's three screens as templates, each under its own type and with Lay as its
 * builder.
 */
#include "tutorial/ui/TutorialUITemplates.h"

#include "tutorial/ui/UIHoldingTutorial.h"
#include "tutorial/ui/UITutorQualityReminder.h"
#include "tutorial/ui/UITutorial.h"

namespace Quorvane {

void RegisterTutorialUITemplates(Templates& templates) {
    templates.Add<UIHoldingTutorial>(Lay);
    templates.Add<UITutorQualityReminder>(Lay);
    templates.Add<UITutorial>(Lay);
}

}  // namespace Quorvane
