#pragma once

#include "platform/tween/Animator.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/widgets/TextAnimators.h"

namespace Quorvane {

/// The mentor's speech bubble.
class UITutorialMessage : public Component {
public:
    // Set by the layout.
    Ref<Text> descriptionTextMessage;
    Ref<Animator> messageAnimation;
    Ref<TextMoveAnimator> moveAnimator;
    Ref<TextResizeAnimator> resizeAnimator;

    void SetDescription(std::string text);
    void RestartAnimation();
};

/// A bubble of that width, as tall as its text.
UITutorialMessage& AddTutorialMessage(Node& parent, float width);

}  // namespace Quorvane
