/*
 * Registers the tutorial's three layouts; the type given to `Add` selects which overload of `Lay`
 * is meant.
 */
#include "ui/tutorial/TutorialUITemplates.h"

#include "ui/tutorial/UIHoldingTutorial.h"
#include "ui/tutorial/UITutorQualityReminder.h"
#include "ui/tutorial/UITutorial.h"

namespace Quorvane {

void RegisterTutorialUITemplates(Templates& templates) {
    templates.Add<UIHoldingTutorial>(Lay);
    templates.Add<UITutorQualityReminder>(Lay);
    templates.Add<UITutorial>(Lay);
}

}  // namespace Quorvane
