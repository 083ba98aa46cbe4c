#pragma once

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/tutorial/TutorialOverlayEnums.h"

namespace Quorvane {

class UITutorialMessage;
enum class UIEnums;

/// Marks the node that holds the pointer's pictures. It has no behaviour of its own.
class ArrowsPanel : public Component {};

/// The mentor over every screen: two speech bubbles, a pointer, the next buttons and the one that skips a part of
/// the tutorial. The next buttons are bound controls, so that a step decides whether they work; the skip button is
/// not, so that it always does. Positions are in the overlay's own units, which are the canvas's.
class UITutorial : public BaseUI {
public:
    // Set by the layout.
    /// The dialog; its anchored position is the dialog's place.
    Ref<Node> _root;
    Ref<Button> _nextButton, _skipTutorialSegmentButton, _nextBigButton;
    Ref<UITutorialMessage> _mentorRight, _mentorLeft;
    Ref<Node> pointer, fingerContainer, arrowContainer;

    void SetMentorAlign(EAlign align, bool show);
    void HideMentor();
    void SetDescription(std::string text);
    void SetDialogPosition(Vec3 position);

    void ShowArrow();
    void HideArrow();
    bool ArrowShown() const { return pointer->IsActive(); }
    /// In the overlay's space, from its middle.
    void SetArrowPosition(Vec3 position);
    /// At the middle of the bound control, plus the offset. Throws when the control is not bound.
    void SetArrowPosition(UIEnums control, Vec3 offset, int id);
    /// At the node of that name, on the screens or on the map; at the world's origin when there is none.
    void SetArrowPosition(std::string_view name, Vec3 offset);
    /// At a node of the interface, or at a place in the world.
    void OverrideArrowPosition(Node& target);
    void OverrideArrowPosition(Vec3 world);
    /// Throws for a value that `ArrowMotion` lacks.
    void AnimateArrow(ArrowMotion motion);

    void HideSkipButton();
    /// Shows or hides the big next button, which takes a press anywhere.
    void SetIgnoreLockInput(bool on);

    void OnNextClick();
    void OnSkipClick();

private:
    void OnSpawn() override;
    void ShowImpl() override;
    void HideImpl() override;
    void OnLateFrame() override;
    void PointAtScreen(Vec2 screen, Vec3 offset);

    Ref<UITutorialMessage> _currentActiveMessage;
};

void Lay(UITutorial& overlay, Node& root);

}  // namespace Quorvane
