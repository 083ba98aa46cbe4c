/*
 * Builds the looks of the damage labels and of the other battle feedback: the hit direction, the
 * critical damage overlay, the kill feed and the reward. Each `Lay` fills in the references of one
 * component, and the animated ones also get clips. A clip is a length in seconds and a pose
 * function, which is given the share of that time that has passed, from 0 to 1. The poses hold
 * their widgets by value, since they run long after `Lay` has returned.
 */
#include "platform/tween/Ease.h"
#include "ui/battle_hud/HudKit.h"
#include "ui/battle_hud/UICriticalDamage.h"
#include "ui/battle_hud/UIDamageDirection.h"
#include "ui/battle_hud/UIFragReward.h"
#include "ui/battle_hud/UIKillIndicator.h"
#include "ui/battle_hud/damage/DamageLabels.h"

namespace Quorvane {
namespace {

using namespace Theme;

Timeline& AddTimeline(Node& root, Clip clip) {
    auto& timeline = root.Add<Timeline>();
    timeline.clip = std::move(clip);
    return timeline;
}

/// Pops up in the first tenth of its time, and fades in the last.
Clip PopUp(Made<Node> widget, float seconds) {
    return {.seconds = seconds, .pose = [widget](float t) {
                // The smaller distance to either end sets the alpha: at `t` = 0.05 and at 0.95 it
                // is 0.5, and between 0.1 and 0.9 the clamp holds it at 1. In a clip of 3 seconds
                // each fade lasts 0.3 seconds.
                widget.With<CanvasGroup>().alpha = Math::Clamp01(10 * std::min(t, 1 - t));
                // The scale starts at 0.6 and reaches 1 at `t` = 0.1, having gone a little past it
                // on the way, as `OutBack` does.
                widget->SetLocalScale(Vec3(0.6f + 0.4f * Eased(Ease::OutBack, 10 * t)));
            }};
}

}  // namespace

void Lay(UIDamageHitText& number, Node& root) {
    root.Add<AnimatedUIElementFromPool>();
    number.dmgText = Hud::Figure(Hud::AsPoint(root), 42).At(Anchor::Center);
    number.colorHullHit = Colors::Bad;
    number.colorSailsHit = Colors::Experience;
    // This is added in each frame and not over the whole flight. At 60 frames a second, the 1.5
    // seconds are 90 frames with an average rise of 2, about 180 units in all.
    number.height = 3;
}

void Lay(UICollisionDamage& label, Node& root) {
    root.Add<AnimatedUIElementFromPool>();
    const auto circle = Icon(Hud::AsPoint(root), "circle", 92).At(Anchor::Center);
    label.damageCircle = circle;
    // The label moves its root along with the ship, and hides, scales and fades only the circle.
    // The two must stay separate nodes, or hiding the content would hide the label that has to
    // bring it back.
    label.mainTransform = circle.GetRect();
    label.canvasGroup = circle.With<CanvasGroup>();
    label.damageText = Hud::Figure(circle, 34).Stretch(6);
}

void Lay(UIDamageDirection& arrow, Node& root) {
    const auto pivot = Box(root, "Pivot").Size(560, 560).At(Anchor::Center);
    const auto arc = Picture(pivot, "hud_hit_arc").Size(240, 72).At(Anchor::Top).Tint(Colors::Enemy.WithAlpha(0));
    arrow.pivot = pivot.GetRect();
    arrow.image = arc;
    // The square holds the arc bright at first and drops it late: halfway, after 0.9 seconds, its
    // alpha is still 0.75.
    arrow.anim = AddTimeline(root, {.seconds = 1.8f, .pose = [arc](float t) { arc->SetAlpha(1 - t * t); }});
}

void Lay(UICriticalDamage& overlay, Node& root) {
    const Ref<CanvasGroup> group = overlay.canvasGroup = root.Add<CanvasGroup>();
    const auto glow = Skin(root, "vignette").Tint(Colors::Enemy);
    // The throb runs between 0.3 and 0.8, and one full sine wave per loop makes the end meet the
    // start without a jump. It changes the glow's own alpha, so it can run beside the fades, which
    // change the group's.
    const auto throb = [glow](float t) { glow->SetAlpha(0.55f + 0.25f * std::sin(2 * Math::Pi * t)); };
    // The minimum keeps a fade-out from brightening an overlay that was not fully in. From an
    // alpha of 0.4, it stays at 0.4 until `t` = 0.6 and only then falls.
    const auto fadeOut = [group](float t) { group->alpha = std::min(group->alpha, 1 - t); };
    overlay.FadeInDirector = AddTimeline(root, {.seconds = 0.4f, .pose = [group](float t) { group->alpha = t; }});
    overlay.FadeOutDirector = AddTimeline(root, {.seconds = 1, .pose = fadeOut});
    overlay.LoopDirector = AddTimeline(root, {.seconds = 1.1f, .loop = true, .pose = throb});
}

void Lay(UIKillIndicator& feed, Node& root) {
    const auto plate = Plate(root).Named("Kill").Pad({20, 6}).At(Anchor::Top, {0, -104});
    plate.GetRect().SetPivot(Anchor::Top);
    feed.indicatorCanvasGroup = plate.With<CanvasGroup>();
    feed.shipIconImage = Picture(plate).Size(130, 96);

    const auto names = Column(plate).Gap(-4).MaxWidth(420);
    feed.shipNameText = Label(names).Bold().WithoutMarkup();
    feed.playerNameText = Label(names).FontSize(FontSizes::Caption).Tint(Colors::Enemy).WithoutMarkup();

    feed.showAnimator = root.Add<Animator>();
    feed.showAnimator->AddState("Empty", {});
    feed.showAnimator->AddState("ShowSequence", PopUp(plate, 3));
}

void Lay(UIFragReward& popup, Node& root) {
    const auto amount = Amount(root, {}, 64).At(Anchor::Top, {0, -222});
    popup.moneyIcon = amount.icon;
    popup.value = Made<Text>(*amount.text).Outlined();
    popup.stateName = "Show";
    popup.hideTimeout = 3;
    popup.animator = amount.With<Animator>();
    // The clip takes its length from `hideTimeout`, so the fade ends just as that time is up. Both
    // the name and the timeout must be set before this line.
    popup.animator->AddState(popup.stateName, PopUp(*amount, popup.hideTimeout));
}

}  // namespace Quorvane
