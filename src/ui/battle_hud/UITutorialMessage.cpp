/*
 * Sets the bubble's text and replays its animation.
 */
#include "ui/battle_hud/UITutorialMessage.h"

#include "core/boot/Boot.h"

namespace Quorvane {

void UITutorialMessage::SetDescription(std::string text) {
    descriptionTextMessage->SetText(std::move(text));
    // The animators take their dimensions one frame after the text changes, not within the same
    // call.
    Boot::WaitFrames(1, *this, [this] {
        moveAnimator->SetDimensions();
        resizeAnimator->SetDimensions();
    });
}

void UITutorialMessage::RestartAnimation() {
    // Replays whichever state the animator is in; a bubble out of the active tree is left alone.
    if (GetNode().IsActiveInTree()) messageAnimation->Play(std::string(messageAnimation->State()));
}

}  // namespace Quorvane
