/*
 * Builds pieces of the workshop's layouts from theme parts and hands their nodes to the components
 * that drive them. The Add functions put an animation on a node that already exists and set its
 * targets and curve. The two panel builders share LayBars for the icon, name and gauges and
 * MaxLevelMark for the sign of a finished upgrade, and differ in their buttons. AddPanelAnimation
 * takes the buttons from the upgrade panel on its node, so it has to run after the panel is built.
 */
#include "ui/workshop/WorkshopLayoutKit.h"

#include "platform/tween/Ease.h"
#include "ui/shop/UIPriceButton.h"
#include "ui/workshop/UICannonsUpgrade.h"
#include "ui/workshop/UIWorkshopShipUpgradeTab.h"
#include "ui/workshop/WorkshopAnimations.h"
#include "ui/workshop/WorkshopTitleAnimations.h"

namespace Quorvane {

using namespace Theme;

namespace {

constexpr float BarHeight = 22;

/// A gauge of the next level's value with the present value's over it.
std::pair<Ref<Platform::Slider>, Ref<Platform::Slider>> TwoLines(Node& parent) {
    // The present value's gauge is a child of this one and covers it, so what shows of the next
    // value past the gold is the gain from the upgrade.
    const auto next = Gauge(parent, Colors::Good, BarHeight).Fill();
    const auto over = Box(next, "Current").Stretch();
    const auto fill = Skin(over, "bar_fill").Stretch(BarHeight / 8).Tint(Colors::Gold);
    auto& current = over.With<Platform::Slider>();
    // The covering slider is there for its fill alone: the component is switched off, and its
    // value starts at zero without telling listeners.
    current.SetComponentEnabled(false);
    current.fill = fill;
    current.SetValueWithoutNotify(0);
    // The present value goes first although it was built second. Both are sliders, so a swap here
    // would compile and exchange the two gauges.
    return {current, next};
}

// Works on the base class, so ship parts and guns get the same fields filled. The buttons are left
// to the caller, as they differ between the two.
void LayBars(UIWorkshopUpgradePanelBase& panel, Node& column, Sprite icon, std::string_view name) {
    const auto head = Row(column).Gap(Space::Normal).AlignItems(Align::Center);
    Icon(head, std::move(icon), 64);
    const auto words = Column(head).Flex().Gap(2);
    panel.statNameText = Label(words, name).Left().Tint(Colors::Gold);
    panel.amountText = Body(words).Left().Wrapped(false);
    const auto [current, next] = TwoLines(column);
    panel.currentLevelFill = current;
    panel.nextLevelFill = next;
    panel.yellowAnimationCurve = SmoothCurve();
    panel.greenAnimationCurve = SmoothCurve();
}

// Starts hidden in the same row as the upgrade button, so that either can stand there without the
// layout changing.
Made<Node> MaxLevelMark(Node& parent) {
    const auto mark = Row(parent).Gap(Space::Tight).AlignItems(Align::Center).Height(80).Hidden();
    Icon(mark, "star", 40);
    Label(mark, "work_shop_max_level").Tint(Colors::Gold);
    return mark;
}

}  // namespace

// Begins at 0 and ends at 1, so a tween eased by it lands exactly on its target. Most of the way
// is covered early: 62% after 0.3 of the time and 90% after 0.6.
Curve SmoothCurve() {
    return Curve{{0, 0}, {0.3f, 0.62f}, {0.6f, 0.9f}, {1, 1}};
}

Ref<UIWorkshopIconAnimation> AddIconAnimation(const Made<Image>& icon) {
    auto& animation = icon.With<UIWorkshopIconAnimation>();
    animation.icon = icon.GetRect();
    // The icon gets a canvas group of its own, so it can fade apart from whatever surrounds it.
    animation.iconCanvasGroup = icon.With<CanvasGroup>();
    animation.iconAppearCurve = SmoothCurve();
    animation.animationDuration = UIWorkshopSelectionPanelAnimation::IconAppearAnimationDuration;
    return animation;
}

Ref<UIWorkshopTextCharacterSpacingAnimation> AddSpacingAnimation(const Made<Text>& text) {
    auto& animation = text.With<UIWorkshopTextCharacterSpacingAnimation>();
    animation.text = text;
    // Starts far closer than the component's default of -100, for a slight spread. The end is left
    // at its default of 0, the normal spacing.
    animation.startCharacterSpacing = -8;
    animation.animationDuration = 0.6f;
    animation.textAnimationCurve = SmoothCurve();
    return animation;
}

Ref<UIWorkshopSideButtonsAnimationHelper> AddSideButtonAnimation(Toggle& toggle) {
    constexpr float Forward = 1.04f, Seconds = 0.15f;
    Node& node = toggle.GetNode();
    // The animator comes first, so that its own return to the first state on enabling runs before the helper's.
    auto& animator = node.Add<Animator>();
    // Makes a clip that eases the scale from wherever it stands to the given one. A tab switched
    // off halfway, at 1.02, goes from 1.02 back to 1 without a jump.
    const auto settle = [&node](float to) {
        return Clip{.seconds = Seconds, .pose = [&node, to, from = std::make_shared<float>(-1)](float t) {
                        // The start is taken anew whenever the clip begins. The -1 stands for not
                        // taken yet and covers a first call that comes with t already past 0. It
                        // is held by a shared pointer because the lambda is const and may be
                        // copied.
                        if (t == 0 || *from < 0) *from = node.LocalScale().x;
                        node.SetLocalScale(Vec3(Math::Lerp(*from, to, Eased(Ease::OutQuad, t))));
                    }};
    };
    // The four names are the ones that UIWorkshopSideButtonsAnimationHelper plays. Two mean off
    // and two mean on, so renaming or dropping one here breaks the helper.
    animator.AddState("Disabled", settle(1));
    animator.AddState("Normal", settle(1));
    animator.AddState("Pressed", settle(Forward));
    animator.AddState("Highlighted", settle(Forward));
    auto& helper = node.Add<UIWorkshopSideButtonsAnimationHelper>();
    helper.targetToggle = toggle;
    helper.targetAnimator = animator;
    return helper;
}

Ref<UIWorkshopPanelMoveAnimation> AddSlide(Node& node, Vec2 offset) {
    auto& animation = node.Add<UIWorkshopPanelMoveAnimation>();
    animation.targetRectTransform = RectTransform::Of(node);
    animation.startPosition = offset;
    // The slide ends at the zero position, so the offset is also the whole distance travelled:
    // {90, 0} would move the node by 90 along x.
    animation.targetPosition = {};
    animation.moveCurve = SmoothCurve();
    return animation;
}

Ref<UIWorkshopBasePanelAnimation> AddPanelAnimation(Node& panel) {
    UIWorkshopBasePanelAnimation* animation = nullptr;
    // The kind of animation follows from the components already on the node. An upgrade panel must
    // have its upgrade button, and a ship panel its skip button too, since both are dereferenced
    // here.
    if (auto* upgrade = panel.Get<UIWorkshopUpgradePanelBase>()) {
        auto& dropping = panel.Add<UIWorkshopUpgradePanelAnimation>();
        for (const auto& button : {upgrade->upgradeButton})
            dropping.buttonRectTransform.push_back(RectTransform::Of(button->GetNode()));
        if (auto* ship = panel.Get<UIWorkshopShipUpgradePanel>()) {
            dropping.buttonRectTransform.push_back(RectTransform::Of(ship->skipButton->GetNode()));
        }
        dropping.animationCurve = SmoothCurve();
        animation = &dropping;
    } else {
        animation = &panel.Add<UIWorkshopBasePanelAnimation>();
    }
    // A canvas group already on the panel is reused, so the fade shares it with other code that
    // uses the group.
    animation->panelCanvasGroupGroup = panel.GetOrAdd<CanvasGroup>();
    animation->panelRectTransform = RectTransform::Of(panel);
    animation->startPos = {90, 0};
    animation->targetPos = {};
    animation->appearAnimationCurve = SmoothCurve();
    return *animation;
}

UIWorkshopShipUpgradePanel& LayShipPartPanel(Node& parent, Sprite icon, std::string_view name, UIEnums upgradeKey,
                                             UIEnums skipKey) {
    const auto panel = Panel(parent).Gap(Space::Normal).Fill();
    auto& upgrade = panel.With<UIWorkshopShipUpgradePanel>();
    // The keys are kept on the panel, which lets the same layout serve several ship parts and the
    // restriction popup under different bindings.
    upgrade.upgradeButtonEnum = upgradeKey;
    upgrade.speedUpButtonEnum = skipKey;
    LayBars(upgrade, *panel, std::move(icon), name);

    const auto foot = Row(panel).Gap(Space::Normal).Justify(Align::End).AlignItems(Align::Center).Height(84);
    Spacer(foot);
    upgrade.upgradeButton = AddPriceButton(foot, "work_shop_upgrade", {.icon = "silver", .look = Look::Positive});
    // Skip and the full-level mark start hidden, so a fresh panel offers the upgrade until its
    // state is applied.
    upgrade.skipButton = AddPriceButton(foot, "work_shop_skip", {.icon = "gold"}).Hidden();
    // The countdown rides on the skip, and goes and comes with it.
    upgrade.scipTimerText = Number(upgrade.skipButton).Tint(Colors::Parchment).At(Anchor::Left, {-170, 0});
    upgrade.maxLevelButton = MaxLevelMark(*foot).GetNode();
    return upgrade;
}

UIWorkshopCannonsUpgradePanel& LayCannonBar(Node& parent, Sprite icon, std::string_view name, UIEnums key) {
    const auto panel = Panel(parent).Gap(Space::Tight).Fill();
    auto& bar = panel.With<UIWorkshopCannonsUpgradePanel>();
    // A gun's characteristic has a single key and no skip, unlike a ship part.
    bar.buttonEnum = key;
    const auto row = Row(panel).Gap(Space::Normal).AlignItems(Align::Center);
    const auto left = Column(row).Flex().Gap(Space::Tight);
    // The bars go into the flexible left column and not the panel, which leaves the right end of
    // the row to the button or the mark.
    LayBars(bar, *left, std::move(icon), name);
    bar.upgradeButton = AddPriceButton(row, "work_shop_upgrade", {.icon = "silver", .look = Look::Positive});
    bar.maxLevelButton = MaxLevelMark(*row).GetNode();
    return bar;
}

}  // namespace Quorvane
