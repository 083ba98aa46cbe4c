/*
 * Builds the waiting screen, the status boxes and the mentor's bubble, and hands the parts that
 * change later to their components' fields. Parts that depend on the state of the battle are laid
 * out hidden, and the components switch them on.
 */
#include "ui/battle_hud/UIStatus.h"
#include "ui/battle_hud/UITutorialMessage.h"
#include "ui/battle_hud/UIWaitTutor.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

namespace {

// The topic is the stem of two text keys: "chain" needs both "advice_chain_title" and
// "advice_chain".
struct Advice {
    std::string topic;
    Sprite icon;
};

// Returned hidden; `UIWaitTutor::OnShow` turns on one of these panels and turns the others off.
Ref<Node> AdvicePanel(Node& parent, const Advice& advice) {
    const auto row = Row(parent).Named("Advice").Gap(Space::Wide).Hidden();
    Detail::TintGlyph(*Icon(row, advice.icon, 132), Colors::Brass);
    const auto words = Column(row).Flex().Width(900).Gap(4);
    Heading(words, "advice_" + advice.topic + "_title").Left().Tint(Colors::Gold);
    Body(words, "advice_" + advice.topic).Left();
    return row;
}

std::pair<Ref<Node>, Ref<LocText>> StatusBox(Node& root, std::string_view key) {
    // Between the player's ship and the sight, where it covers neither.
    const auto box = Plate(root).At(Anchor::Center, {0, 120}).Pad({56, Space::Normal}).Hidden();
    // The pair is the box to switch on and off and the localized text that takes the seconds.
    return {box, Title(box, key).With<LocText>()};
}

}  // namespace

void Lay(UIWaitTutor& screen, Node& root) {
    Skin(root, "splash_battle").BlocksPointer()->cover = true;
    screen.feedbackButton = IconButton(root, "mail").At(Anchor::TopRight, {-Space::Edge, -Space::Edge});

    const auto top = Column(root).At(Anchor::Top, {0, -70}).AlignItems(Align::Center);
    Banner(top, "wait_title").FontSize(76);
    screen.room = Plate(top).Pad({Space::Wide, Space::Tight}).Hidden();
    Label(screen.room, "wait_gathering");

    const auto panel = Panel(root).At(Anchor::Bottom, {0, 50}).Width(1300).Pad({48, 36}).Gap(Space::Wide);
    const Advice advice[] = {{"broadside", "cannon"}, {"chain", "chain"}, {"bomb", "bomb"},
                             {"repair", "plank"},     {"wind", "wind"},   {"fleet", "anchor"}};
    for (const Advice& piece : advice) screen.panels.push_back(AdvicePanel(*panel, piece));

    const auto foot = Row(panel).Gap(Space::Wide);
    // Clock and spinner share a cell of set width, so swapping one for the other does not shift
    // the bar beside them.
    const auto clock = Row(foot).Width(132);
    screen.time = Heading(clock);
    screen.timeOriginal = screen.time->GetNode();
    screen.timeLoading = Spinner(clock, 56).GetNode();
    const auto track = Box(foot, "WaitBar").Background("inset").Height(30).Flex();
    screen.waitBar = Skin(track, "stripes").Stretch(5).Tint(Colors::Brass);
    // The bar spans 30 widths of the stripe texture. At -1.5 widths a second the pattern moves by
    // a twentieth of the bar each second, against the direction of the field's positive default.
    screen.waitBar->uvRect = Rect{0, 0, 30, 1};
    screen.moveSpeed = -1.5f;
    screen.cancel = Theme::Button(foot, "wait_cancel");
}

void Lay(UIStatus& status, Node& root) {
    // `UIStatus::CountDown` turns this wash off at the start of either count.
    status.background = Wash(root, Colors::Shade).Hidden().GetNode();
    std::tie(status.boxLoad, status.textLoad) = StatusBox(root, "status_loading");
    std::tie(status.boxStart, status.textStart) = StatusBox(root, "status_starting");
}

UITutorialMessage& AddTutorialMessage(Node& parent, float width) {
    const auto bubble = Column(parent).Named("Message").Background("window").Pad({44, 32}).Width(width);
    auto& message = bubble.With<UITutorialMessage>();
    // The text sits in a masked column of its own inside the padding, so whatever the animators
    // move beyond that column is cut off.
    const auto window = Column(bubble);
    window.With<Mask>();
    message.descriptionTextMessage = Body(window).Left();
    message.moveAnimator = bubble.With<TextMoveAnimator>();
    message.resizeAnimator = bubble.With<TextResizeAnimator>();
    // Both animators must work on the same text, since one phase drives the two together.
    message.moveAnimator->targetText = message.resizeAnimator->targetText = message.descriptionTextMessage;

    message.messageAnimation = bubble.With<Animator>();
    // Capturing `message` by reference outlasts this function: it refers to the component itself,
    // which sits on the same node as the animator that keeps the pose.
    const auto appear = [&message](float t) { message.moveAnimator->phase = message.resizeAnimator->phase = t; };
    message.messageAnimation->AddState("Appear", {.seconds = 0.25f, .pose = appear});
    return message;
}

}  // namespace Quorvane
