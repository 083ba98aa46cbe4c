/*
 * Builds the chest-opening screen and the animators that move it. Lay creates the widgets from the
 * top bar down to the buttons and stores references to them in the screen; LayAnimator comes after
 * LayChest and the result panels because its lambdas copy those references at that moment. At run
 * time, triggers take the chest from Idle through OpenChestFast and Spin to one of two reward
 * states. Timed events on the way call back into the view, to start the spin and show the get
 * button, and into the effects, which run small animators of their own.
 */
#include "base/Math.h"
#include "platform/tween/Animator.h"
#include "platform/tween/Ease.h"
#include "ui/shop/BackFxChestAnim.h"
#include "ui/shop/UIChestView.h"
#include "ui/shop/UIPriceButton.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

namespace {

constexpr float ChestSize = 300;
constexpr float LineHeight = 230;

/// The rays and flashes behind the chest, and their small animators.
BackFxChestAnim& LayEffects(Node& stage) {
    auto& fx = stage.Add<BackFxChestAnim>();
    const auto rays = Skin(stage, "rays").Stretch(-120).Tint(Colors::Gold);
    rays->SetAlpha(0);
    auto& back = rays.With<Animator>();
    back.AddState("Off", {.pose = [rays](float) { rays->SetAlpha(0); }});
    // Here t counts full turns, not degrees: 0.05 gives 18 degrees.
    const auto turn = [rays](float t, float alpha) {
        rays->SetAlpha(alpha);
        rays.GetRect().SetAngle(t * 360);
    };
    // Ends at 0.05 of a turn, exactly where fase2 begins, so the rays do not jump in angle when
    // one state follows the other.
    back.AddState("fase1", {.seconds = 0.5f, .pose = [turn](float t) { turn(t * 0.05f, 0.45f * t); }});
    // Runs from 0.05 to 1.05 turns, that is from 18 to 378 degrees. Both ends look the same, so
    // the loop has no visible seam. Changing the offset here means changing the end of fase1 too.
    back.AddState("fase2", {.seconds = 24, .loop = true, .pose = [turn](float t) { turn(0.05f + t, 0.8f); }});
    back.AddTransition({.to = "fase1", .trigger = "fase1"});
    back.AddTransition({.to = "fase2", .trigger = "fase2"});
    back.AddTransition({.to = "Off", .trigger = "Off"});
    // Kept for the chest's own animator, which reads this state and switches the rays off when the
    // chest is idle again.
    fx.Back = back;

    // Makes one glow with its own animator. The alpha rises and falls once: 0.5 at t = 0.25, 1 at
    // t = 0.5 and 0 again at t = 1, while the scale grows steadily from 0.6 to 1.4. The poses hold
    // the glow by value because they outlive this function.
    const auto flash = [&](Insets margin, float seconds) -> Animator& {
        const auto glow = Skin(stage, "glow").Stretch(margin).Tint(Colors::Parchment);
        glow->SetAlpha(0);
        auto& animator = glow.With<Animator>();
        animator.AddState("None", {.pose = [glow](float) { glow->SetAlpha(0); }});
        animator.AddState("Flash", {.seconds = seconds, .pose = [glow](float t) {
                                        glow->SetAlpha(Math::PingPong(2 * t, 1));
                                        glow.GetNode().SetLocalScale(Vec3(0.6f + 0.8f * t));
                                    }});
        animator.AddTransition({.to = "Flash", .trigger = "Flash"});
        // Returns to None by itself, so the glow is ready for the next Flash trigger.
        animator.AddTransition({.from = "Flash", .to = "None", .atEnd = true});
        return animator;
    };
    // Two separate animators, so the short flash and the longer, wider one can overlap.
    fx.flash1 = flash(-40, 0.5f);
    fx.flash2 = flash(-160, 0.8f);
    return fx;
}

/// Closed, opening, spinning and showing the prize. The opening asks for the prize; the prize brings the get button.
void LayAnimator(UIChestView& screen, Node& root, BackFxChestAnim& fx, Ref<Node> chest) {
    auto& animator = root.Add<Animator>();
    screen.animator = animator;
    // The lambdas below run long after this function has returned, so they capture these local
    // copies and never the reference parameters.
    const Ref<UIChestView> view = screen;
    const Ref<BackFxChestAnim> effects = fx;
    // A copy of the list as it stands now: stages added to the screen later would not be animated.
    const auto stages = screen.chestStages;
    const Ref<Image> closed = screen.chestIcon;
    const Ref<Node> result = screen.specialResultPanel;
    const Ref<Node> preview = screen.previewPanel;

    // Undoes everything OpenChestFast changes: the closed picture, the position, the angle and the
    // stages. Whatever else the opening comes to move must be put back here, or it stays that way
    // when the chest is reset.
    const auto rest = [chest, stages, closed](float bob) {
        closed->SetAlpha(1);
        RectTransform::Of(*chest).SetAnchoredPosition({0, bob});
        RectTransform::Of(*chest).SetAngle(0);
        for (const auto& stage : stages) stage->SetAlpha(0);
    };
    // One whole sine period per loop, so the bob of 8 units either way starts and ends at zero and
    // repeats without a jerk.
    animator.AddState(
        "Idle", {.seconds = 2.4f, .loop = true, .pose = [rest](float t) { rest(8 * std::sin(t * 2 * Math::Pi)); }});
    animator.AddState("OpenChestFast",
                      {.seconds = 1.3f,
                       .pose =
                           [chest, stages, closed](float t) {
                               // Each stage stands in for the one before it, the closed chest included.
                               closed->SetAlpha(t > 0.45f ? 0 : 1);
                               // The swing grows with t, from nothing to about 6 degrees just
                               // before t = 0.6, then stops dead as the chest begins to rise.
                               const float shake = t < 0.6f ? std::sin(t * 90) * 6 * t / 0.6f : 0;
                               RectTransform::Of(*chest).SetAngle(shake);
                               // Rises from t = 0.6 on, reaching 12 units at t = 1.
                               RectTransform::Of(*chest).SetAnchoredPosition({0, t < 0.6f ? 0 : 30 * (t - 0.6f)});
                               for (std::size_t i = 0; i < stages.size(); ++i) {
                                   // Each stage owns a slice 0.15 long, open at its start and
                                   // closed at its end, so neighbours never show together. With
                                   // three stages the slices start at 0.45, 0.6 and 0.75; at t =
                                   // 0.7 only the second is visible. The last has no end and stays
                                   // up. The first start must match the moment the closed chest
                                   // vanishes above.
                                   const float from = 0.45f + 0.15f * float(i), to = from + 0.15f;
                                   const bool last = i + 1 == stages.size();
                                   stages[i]->SetAlpha(t > from && (last || t <= to) ? 1 : 0);
                               }
                           },
                       .events = {{0.05f, [effects] { effects->StartFase1(); }},
                                  {0.6f, [] { BackFxChestAnim::FlashStartAnimEventCall(); }},
                                  {0.7f, [view] { view->StartSpinAnimationEvent(); }},
                                  {0.8f, [effects] { effects->StartFase2(); }}}});
    // The prize is set while the line still runs: it stays folded away until the line stops.
    animator.AddState("Spin",
                      {.seconds = 1, .loop = true, .pose = [result](float) { result->SetLocalScale(Vec3(0, 0, 1)); }});
    // What the chest may hold stays in view while the line runs, and gives its place to the prize.
    const auto reveal = [result, preview](float t) {
        // Both panels share one column, so the contents must leave before the prize can take their
        // room.
        preview->SetActive(false);
        result->SetActive(true);
        // OutBack overshoots full size a little before settling at 1, which gives the prize its
        // pop.
        const float scale = Eased(Ease::OutBack, t);
        result->SetLocalScale(Vec3(scale, scale, 1));
    };
    // The two reward states differ only in length: the shorter one answers a skip. In both, the
    // event sits at the very end, so the get button appears once the prize is fully unfolded.
    animator.AddState("Reward",
                      {.seconds = 0.6f, .pose = reveal, .events = {{0.6f, [view] { view->ShowGetButton(); }}}});
    animator.AddState("RewardFast",
                      {.seconds = 0.2f, .pose = reveal, .events = {{0.2f, [view] { view->ShowGetButton(); }}}});

    animator.AddTransition({.to = "Idle", .trigger = "ResetChest"});
    animator.AddTransition({.to = "OpenChestFast", .trigger = "OpenChestFast"});
    animator.AddTransition({.from = "OpenChestFast", .to = "Spin", .atEnd = true});
    // Both rewards start from Spin alone, so the prize is not unfolded before the opening has
    // played to its end.
    animator.AddTransition({.from = "Spin", .to = "RewardFast", .trigger = "RewardFast"});
    animator.AddTransition({.from = "Spin", .to = "Reward", .trigger = "Reward"});
    // Checking the rays' state first keeps the trigger from being sent again once they are off.
    animator.always = [effects](const Animator& self) {
        if (self.State() == "Idle" && effects->Back->State() != "Off") effects->Back->SetTrigger("Off");
    };
}

/// Answers the effects behind the chest.
BackFxChestAnim& LayChest(UIChestView& screen, Node& side) {
    const auto stage = Box(side, "ChestStage").Size(ChestSize, ChestSize);
    auto& fx = LayEffects(*stage);
    const auto chest = Box(stage, "Chest").Size(ChestSize - 40, ChestSize - 40).At(Anchor::Center);
    // This picture must stay a direct child of the chest box: Lay finds the box to animate by
    // taking the picture's parent.
    screen.chestIcon = Picture(chest).Stretch();
    // LayAnimator spaces its stage slices for this count; with a fourth, the last would start only
    // at t = 0.9.
    for (int i = 0; i < 3; ++i) screen.chestStages.emplace_back(Picture(chest).Stretch());

    const auto point = Row(side).Gap(Space::Tight).Hidden();
    Icon(point, "vip_chest", 40);
    screen.pointInfoText = Label(point);
    screen.pointInfo = point.GetNode();

    const auto vip = Column(side).Width(ChestSize + 60).Gap(Space::Tight).Hidden();
    Caption(vip, "popup_open_chest_vip_progress");
    const auto bar = ProgressBar(vip, Colors::Gold, 34);
    screen.vipProgressFill = bar.fill;
    screen.vipProgressText = bar.text;
    screen.vipProgress = vip.GetNode();
    return fx;
}

// Builds the prize line, the window that clips it and the fixed marker it stops under.
void LayRoulette(UIChestView& screen, Node& column) {
    const auto well = Inset(column).Height(LineHeight).Fill();
    screen.roulette = well.GetNode();
    const auto window = Box(well, "RouletteWindow").Stretch({Space::Tight, Space::Tight});
    window.With<Mask>();
    // The gap of 20 and the zero padding must agree with CardSpacing and CardPosition in the
    // opening code, which add up card widths from the left end. With cards 200 wide, the second
    // one's centre is expected at 200 + 20 + 100 = 320.
    const auto line = Row(window).At(Anchor::Center).Gap(20).Pad(0).AlignItems(Align::Center).Named("RewardLine");
    // Anchored at the centre with its pivot on the left, the line has its left end under the
    // marker at x = 0. Moving it to minus a card's position therefore brings that card to the
    // marker.
    line.GetRect().SetPivot(Anchor::Left);
    screen._rtRewardLine = line.GetNode();

    // A child of the well rather than of the window, so it neither moves with the line nor gets
    // clipped by the mask.
    const auto marker = Box(well, "Marker").Size(6, LineHeight - 12).At(Anchor::Center);
    Wash(marker, Colors::Gold);
    Icon(well, "triangle", 34).Tint(Colors::Gold).Rotated(180).At(Anchor::Top, {0, 2});
    Icon(well, "triangle", 34).Tint(Colors::Gold).At(Anchor::Bottom, {0, -2});
}

}  // namespace

void Lay(UIChestView& screen, Node& root) {
    Backdrop(root);
    Skin(root, "vignette").Tint(Colors::Shade);
    const auto column = Column(root).Stretch({Space::Edge, Space::Normal}).Gap(Space::Normal).AlignItems(Align::Center);

    const auto bar = Row(column).Fill().Height(96);
    screen.backButton = IconButton(bar, "back").At(Anchor::Left);
    screen.header = Title(bar).Outlined();

    const auto middle = Row(column).Flex().Fill().Gap(Space::Wide).StretchItems();
    const auto side = Column(middle).Width(ChestSize + 80).Justify(Align::Center).AlignItems(Align::Center);
    auto& fx = LayChest(screen, *side);

    const auto right = Column(middle).Named("Contents").Flex().Justify(Align::Center);
    const auto preview = Panel(right).Height(340).Fill().Gap(Space::Tight);
    Heading(preview, "popup_open_chest_contents");
    const auto list = ScrollRow(preview).Flex().Fill();
    Made<Node>(*list.content).Gap(Space::Normal).AlignItems(Align::Center);
    screen.previewPanel = preview.GetNode();
    screen.previewContent = list.content;

    // Starts hidden, in the same column as the contents; the reveal pose swaps the two.
    const auto result = Panel(right).Height(440).Fill().Gap(Space::Tight).Justify(Align::Center).Hidden();
    Heading(result, "popup_open_chest_won");
    screen.resultPicture = Picture(result).Size(420, 240);
    screen.specialResultText = Title(result).Tint(Colors::Gold);
    screen.specialResultPanel = result.GetNode();
    screen.resourcesResultPanel = Box(right, "ResourcesResult").Hidden().GetNode();

    LayRoulette(screen, *column);

    const auto buttons = Row(column).Height(110).Gap(Space::Normal);
    screen.buyButton = AddPriceButton(buttons, "popup_open_chest_buy", {.look = Look::Primary}).Width(420);
    screen.openButton = PrimaryButton(buttons, "popup_open_chest_open", "play").Width(420);
    const auto inactive = Button(buttons, {}, {.icon = "lock"}).Width(420);
    // This button only shows why the chest can't be opened, through its label, so it is never
    // clickable.
    inactive->SetInteractable(false);
    screen.inactiveOpenButton = inactive;
    screen.inactiveOpenText = inactive->label;
    screen.skipButton = Button(buttons, "popup_open_chest_skip", {.icon = "skip"}).Width(300);
    screen.getButton = PrimaryButton(buttons, "popup_open_chest_get", "check").Width(420);

    // The animator goes last, once the pieces it moves are there.
    LayAnimator(screen, root, fx, Ref<Node>(*screen.chestIcon->GetNode().Parent()));
}

}  // namespace Quorvane
