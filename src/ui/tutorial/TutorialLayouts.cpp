#include "ui/battle_hud/UITutorialMessage.h"
#include "ui/theme/Theme.h"
#include "ui/tutorial/UIHoldingTutorial.h"
#include "ui/tutorial/UITutorQualityReminder.h"
#include "ui/tutorial/UITutorial.h"

namespace Quorvane {
namespace {

using namespace Theme;

/// With the portrait hanging off its side, narrow enough for the gap between the port's left column and its stats
/// panel, which is the same in canvas units from 4:3 to 16:9.
constexpr float BubbleWidth = 700;
constexpr float PortraitSize = 190;
constexpr float FingerSize = 120;
/// Room for a bubble of four lines, and the next button under it.
constexpr float DialogHeight = 330;

/// A bubble with the mentor's portrait hanging off the side that `align` names.
Ref<UITutorialMessage> AddMentor(Node& parent, EAlign align) {
    UITutorialMessage& message = AddTutorialMessage(parent, BubbleWidth);
    Node& bubble = message.GetNode();
    RectTransform::Of(bubble).Pin(Anchor::Top);
    bubble.SetName(align == EAlign::Left ? "MentorLeft" : "MentorRight");
    const bool left = align == EAlign::Left;
    // Half out of the bubble, which leaves the other half room.
    const auto face = Box(bubble, "Mentor").Size(PortraitSize, PortraitSize + 40);
    face.At(left ? Anchor::Left : Anchor::Right, {left ? -PortraitSize * 0.6f : PortraitSize * 0.6f, 6});
    Made<Node>(bubble).Pad(left ? Insets(PortraitSize * 0.45f, 32, 44, 32) : Insets(44, 32, PortraitSize * 0.45f, 32));
    Icon(face, "tutor_mentor", PortraitSize).At(Anchor::Top);
    message.descriptionTextMessage->style.size = FontSizes::Body + 3;
    return message;
}

/// A picture that bobs under `container`, with its top left corner at the container's middle.
Ref<Node> AddPointerPicture(Node& pointer, std::string name, Sprite sprite, Vec2 size, Vec2 tip) {
    const auto container = Box(pointer, std::move(name)).Size(0, 0).At(Anchor::Center);
    const auto bob = Box(container, "Bob").Size(0, 0).At(Anchor::Center);
    Picture(bob, std::move(sprite)).Size(size.x, size.y).At(Anchor::Center, size * Vec2(0.5f, -0.5f) - tip);
    return container.GetNode();
}

}  // namespace

void Lay(UITutorial& overlay, Node& root) {
    overlay._nextBigButton = HitArea(root).Named("NextAnywhere").Hidden();

    overlay.pointer = Box(root, "Pointer").Size(0, 0).At(Anchor::Center).Hidden().GetNode();
    overlay.pointer->Add<CanvasGroup>().blocksRaycasts = false;
    overlay.pointer->Add<ArrowsPanel>();
    overlay.fingerContainer =
        AddPointerPicture(*overlay.pointer, "Finger", "tutor_finger", Vec2(FingerSize), Vec2(4, -4));
    overlay.arrowContainer = AddPointerPicture(*overlay.pointer, "Arrow", "tutor_swipe", {160, 96}, {0, -48});
    overlay.arrowContainer->SetActive(false);

    // Of a fixed size, so that the next button stays where it is while the bubbles come and go.
    const auto dialog = Box(root, "Dialog").Size(BubbleWidth, DialogHeight).At(Anchor::Center);
    overlay._root = dialog.GetNode();
    overlay._mentorLeft = AddMentor(*dialog, EAlign::Left);
    overlay._mentorRight = AddMentor(*dialog, EAlign::Right);
    overlay._mentorRight->GetNode().SetActive(false);
    overlay._nextButton = PrimaryButton(dialog, "tutorial_next", "chevron_right").At(Anchor::BottomRight);

    overlay._skipTutorialSegmentButton =
        Button(root, "tutorial_skip").At(Anchor::TopRight, {-Space::Edge, -Space::Edge - 96});
}

void Lay(UIHoldingTutorial& popup, Node& root) {
    const auto card = Modal(root, {.title = "tutorial_welcome_title", .width = 1000});
    popup.backgroundButton = card.backdrop;
    const auto row = Row(card).Gap(Space::Wide);
    Icon(row, "tutor_mentor", 240);
    Body(row, "tutorial_welcome_text").Left().Flex();
}

void Lay(UITutorQualityReminder& popup, Node& root) {
    const auto card = Modal(root, {.title = "tutorial_quality_title", .width = 900});
    popup.backgroundButton = card.backdrop;
    Body(card, "tutorial_quality_text");
    const auto row = Row(card).Gap(Space::Wide);
    Label(row, "tutorial_quality_low").Tint(Colors::Muted);
    const auto slider = Slider(row).Flex();
    slider->minValue = 0;
    slider->maxValue = 2;
    slider->wholeNumbers = true;
    popup.graphicSettings = slider;
    Label(row, "tutorial_quality_high").Tint(Colors::Muted);
    popup.applyButton = PrimaryButton(card, "tutorial_quality_apply");
}

}  // namespace Quorvane
