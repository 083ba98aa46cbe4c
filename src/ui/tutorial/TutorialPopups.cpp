/*
 * Connects the buttons and the slider of the two tutorial cards to closing and to the graphics
 * level.
 */
#include "core/CoreServices.h"
#include "core/settings/Settings.h"
#include "platform/render/Quality.h"
#include "ui/tutorial/UIHoldingTutorial.h"
#include "ui/tutorial/UITutorQualityReminder.h"

namespace Quorvane {

void UIHoldingTutorial::OnSpawn() {
    backgroundButton->Clicked.Add(this, &UIHoldingTutorial::Hide);
}

void UITutorQualityReminder::OnShow() {
    const int level = CoreServices::GraphicsLevel();
    Host().Get<Quality>().SetLevel(level);
    // Set without notifying, so that filling the slider doesn't store the level again. The layout
    // limits it to whole steps from 0 to 2, so the cast back to int loses nothing.
    graphicSettings->SetValueWithoutNotify(static_cast<float>(level));
    graphicSettings->ValueChanged.Add(*this,
                                      [](float value) { CoreServices::SetGraphicsLevel(static_cast<int>(value)); });
    applyButton->Clicked.Add(this, &UITutorQualityReminder::Hide);
    backgroundButton->Clicked.Add(this, &UITutorQualityReminder::Hide);
}

// Undoes what `OnShow` added; otherwise each showing would add another set of listeners.
void UITutorQualityReminder::OnHide() {
    graphicSettings->ValueChanged.RemoveAll(*this);
    applyButton->Clicked.RemoveAll(*this);
    backgroundButton->Clicked.RemoveAll(*this);
}

}  // namespace Quorvane
