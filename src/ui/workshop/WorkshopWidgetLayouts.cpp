/*
 * Builds the node trees of the workshop's popup, chance dial, shop, tabs, items and gun panels.
 * Each Lay overload takes a component and its root, creates the children and stores in the
 * component's fields the ones it will drive later. Parts that depend on state, such as a skip
 * button, a star or a sold-out note, are mostly laid hidden and wait for the component to show
 * them. The dial also gets its animators here, and their timed events call back into it, so its
 * sequence is set by this layout as much as by its own code.
 */
#include "ui/shop/UIPriceButton.h"
#include "ui/theme/Theme.h"
#include "ui/workshop/CompassAnimScript.h"
#include "ui/workshop/UICannonsUpgrade.h"
#include "ui/workshop/UICustomization.h"
#include "ui/workshop/UIShipPartUpgrade.h"
#include "ui/workshop/UIWorkshop.h"
#include "ui/workshop/UIWorkshopShop.h"
#include "ui/workshop/UpgradeRestrictionPopup.h"
#include "ui/workshop/WorkshopLayoutKit.h"

// The workshop's smaller windows and widgets.
namespace Quorvane {

using namespace Theme;

void Lay(UpgradeRestrictionPopup& popup, Node& root) {
    const auto window = Modal(root, {.title = "work_shop_restriction_title", .width = 980, .closable = true});
    popup.backgroundButton = window.backdrop;
    popup.backButton = window.closeButton;
    Body(window, "work_shop_restriction_text").Centered();
    const auto row = Row(window).Gap(Space::Wide).AlignItems(Align::Center);
    // The hull's icon is a starting picture; statsData below holds the icon and caption for the
    // part in question.
    popup.statImage = Icon(row, "part_hull", 120);
    // Reuses the ship part panel with the hull's upgrade key, but with a skip key of the popup's
    // own, so that its skip is bound apart from the one in the ship section.
    popup.upgradePanel = LayShipPartPanel(*Column(row).Flex(), "timer", {}, UIEnums::UIWorkshop_UpgradeHullButton,
                                          UIEnums::UIRestrictionPopup_SkipButton);
    // Covers the three parts that are upgraded as a whole. The other values of WorkshopTab have no
    // entry, so a lookup has to allow for finding none.
    popup.statsData = {{WorkshopTab::Hull, "part_hull", "work_shop_strength"},
                       {WorkshopTab::Sail, "part_sail", "work_shop_speed"},
                       {WorkshopTab::Wheel, "part_wheel", "ship_stats_turn"}};
    popup.cancelButton = Theme::Button(window, "dialog_window_close");
}

void Lay(UIShipPartUpgrade& widget, Node& root) {
    const auto panel = Panel(root).At(Anchor::Center).Width(640).Gap(Space::Normal);
    widget.statName = Heading(panel).Left().Tint(Colors::Gold);
    widget.currentPointsBarImage = ProgressBar(panel, Colors::Brass, 14).fill;
    // Next and present value get separate bars, one under the other, unlike the overlaid pair that
    // LayBars makes.
    widget.nextLvlStatFill = ProgressBar(panel, Colors::Good, 20).fill;
    widget.currentLvlStatFill = ProgressBar(panel, Colors::Gold, 20).fill;
    widget.statValues = Body(panel).Left();
    const auto foot = Row(panel).Gap(Space::Normal).Justify(Align::End).AlignItems(Align::Center).Height(84);
    widget.remainSkipTimeText = Number(foot);
    // Takes up the free width, which keeps the remaining time at the left and pushes the buttons
    // to the right.
    Spacer(foot);
    const auto start = PriceButton(foot, "work_shop_upgrade", {.icon = "silver", .look = Look::Positive});
    widget.upgradeStartButton = start;
    widget.upgradeStartPriceText = start.price;
    // Upgrade, skip and the star share the foot. Only the first is visible at the start, and the
    // widget chooses among them through the fields set here.
    const auto skip = PriceButton(foot, "work_shop_skip", {.icon = "gold"}).Hidden();
    widget.upgradeSkipButton = skip;
    widget.remainSkipPriceText = skip.price;
    const auto top = Row(foot).Gap(Space::Tight).AlignItems(Align::Center).Hidden();
    Icon(top, "star", 40);
    Label(top, "work_shop_max_level").Tint(Colors::Gold);
    widget.upgradeMaxLvlImage = top.GetNode();
}

namespace {

/// A clip that only fires its events.
Clip Moment(float seconds, std::vector<Clip::TimedEvent> events = {}, std::function<void(float)> pose = {}) {
    // Event times are in seconds, while the pose gets the share of the clip from 0 to 1. An event
    // at 1.2 in a clip of 1.2 seconds therefore fires at its end.
    return {.seconds = seconds, .pose = std::move(pose), .events = std::move(events)};
}

}  // namespace

void Lay(CompassAnimScript& dial, Node& root) {
    // Covers what lies behind and swallows taps, so the screen below cannot be used while the dial
    // is open.
    Wash(root, Colors::Shade).BlocksPointer();
    const auto window = Column(root).Named("Compass").At(Anchor::Center).Background("window").BlocksPointer();
    window.Pad({56, 40}).Gap(Space::Normal).AlignItems(Align::Center);
    dial.compassToDestroy = root;
    // Fades the whole window, while the group on the staff column below fades just the chance,
    // cost and button.
    auto& group = window.With<CanvasGroup>();
    Title(window, "work_shop_chance_title");

    // The children are drawn in the order they are added: the disc, the success zone, the cracks,
    // the arrow, and the hub on top to hide the arrow's middle.
    const auto face = Box(window, "Dial").Size(440, 440);
    Skin(face, "circle").Stretch().Tint(Colors::Night);
    const auto zone = Skin(face, "ring").Stretch(10).Tint(Colors::Good);
    // A radial fill lets the ring show as an arc, so its share of the circle can stand for the
    // chance.
    zone->fillMethod = FillMethod::Radial;
    dial.maskOfCompass = zone;
    // Laid fully transparent, so the cracks cannot be seen until their own animator raises the
    // alpha.
    const auto cracks = Skin(face, "stripes").Stretch(40).Tint(Colors::Bad.WithAlpha(0));
    dial.arrow = Icon(face, "arrow", 250).Tint(Colors::Gold).At(Anchor::Center);
    // Two tiny markers without a picture, which give the dial transforms for its two outcomes.
    // Both start at the centre.
    dial.targetSuccess = Box(face, "TargetSuccess").At(Anchor::Center).Size(2, 2).GetRect();
    dial.targetFail = Box(face, "TargetFail").At(Anchor::Center).Size(2, 2).GetRect();
    Icon(face, "compass", 84).Tint(Colors::Brass).At(Anchor::Center);

    const auto staff = Column(window).Gap(Space::Tight).AlignItems(Align::Center);
    auto& staffGroup = staff.With<CanvasGroup>();
    dial.chanceRateToDisplay = Number(staff).FontSize(FontSizes::Heading).Tint(Colors::Good);
    dial.costToDisplay = Caption(staff).Tint(Colors::Muted);
    dial.upgradeButton = PrimaryButton<Tapper>(staff, "work_shop_try_upgrade", "upgrade").Width(420);

    // Three animators run side by side: this one fades, the face's zooms and shows the result, and
    // the cracks have their own. With a single one, a new state would cut off the motion of
    // another.
    auto& rootAnimator = root.Add<Animator>();
    rootAnimator.AddState("Idle", {});
    rootAnimator.AddState("HideStaff", Moment(0.3f, {}, [&staffGroup](float t) { staffGroup.alpha = 1 - t; }));
    // The end is reported at 0.5 seconds, when the fade is complete, so whatever endOfCompasEvent
    // does is not seen as a cut.
    rootAnimator.AddState("fadeToBack", Moment(0.5f, {{0.5f, [&dial] { dial.endOfCompasEvent(); }}},
                                               [&group](float t) { group.alpha = 1 - t; }));
    rootAnimator.AddTransition({.to = "HideStaff", .trigger = "HideStaff"});
    rootAnimator.AddTransition({.to = "fadeToBack", .trigger = "fadeToBack"});
    dial.compassRootAnimator = rootAnimator;

    auto& faceAnimator = face.GetNode().Add<Animator>();
    auto& faceNode = face.GetNode();
    faceAnimator.AddState("Idle", {});
    // The face grows from 1 to 1.12. The poses of the later states leave the scale alone.
    faceAnimator.AddState("Zoom",
                          Moment(0.4f, {}, [&faceNode](float t) { faceNode.SetLocalScale(Vec3(1 + 0.12f * t)); }));
    // The zone turns from the good colour to gold over the whole clip, and FadeBack is called when
    // it gets there.
    faceAnimator.AddState("Success", Moment(1.2f, {{1.2f, [&dial] { dial.FadeBack(); }}}, [zone](float t) {
                              zone->SetColor(Math::Lerp(Colors::Good, Colors::Gold, t));
                          }));
    // CracksAnimFunc comes at 0.1 seconds and FadeBack at 1.2. The 1.1 seconds between leave room
    // for the crack clip of 0.3 and a moment to see the result.
    faceAnimator.AddState(
        "Fail", Moment(1.2f, {{0.1f, [&dial] { dial.CracksAnimFunc(); }}, {1.2f, [&dial] { dial.FadeBack(); }}}));
    // State and trigger carry the same name, so the dial's code has to set triggers with exactly
    // these spellings.
    for (const char* state : {"Zoom", "Success", "Fail"}) faceAnimator.AddTransition({.to = state, .trigger = state});
    dial.compassAnimator = faceAnimator;

    auto& cracksAnimator = cracks.GetNode().Add<Animator>();
    cracksAnimator.AddState("Idle", {});
    // The alpha stops at 0.6, so the dial still shows through the cracks.
    cracksAnimator.AddState("Crack", Moment(0.3f, {}, [image = Ref<Image>(cracks)](float t) {
                                image->SetColor(Colors::Bad.WithAlpha(0.6f * t));
                            }));
    cracksAnimator.AddTransition({.to = "Crack", .trigger = "Crack"});
    dial.cracksAnimator = cracksAnimator;
}

void Lay(UIWorkshopShop& shop, Node& root) {
    const auto parts = Screen(root, {.title = "work_shop_shop_title"});
    shop.backButton = parts.backButton;
    const auto clock = Plate(parts.bar).Gap(Space::Tight).AlignItems(Align::Center);
    shop.clockMask = Icon(clock, "timer", 44).Tint(Colors::Brass);
    // Dashes stand in for the time, and below for the refresh price, until the shop's real values
    // are set.
    shop.clockValueText = Number(clock, "--:--");
    const auto refresh = PriceButton(parts.bar, "work_shop_shop_refresh", {.icon = "gold"});
    shop.refreshButton = refresh;
    shop.refreshPriceText = refresh.price;
    shop.refreshPriceText->SetText("--");
    // The cell has the size that the slot's layout gives its card, 300 by 380. Change the two
    // together.
    shop.slotsGrid = ScrollGrid(parts.content, {.cell = {300, 380}}).Flex().content;
    // The slot is named by a string, which must stay the same as the type that
    // RegisterWorkshopTemplates adds. The compiler does not check it.
    shop.slotPrefab = {"UIWorkshopShopSlot"};
}

void Lay(UIWorkshopShopSlot& slot, Node& root) {
    const auto card = AsCard(root).Size(300, 380).Gap(Space::Tight).Pad(Space::Normal);
    // The picture takes the height that the texts and the button leave, so a card keeps its size
    // whatever they need.
    slot.shipImage = Picture(card).Flex();
    slot.shipNameText = Label(card).Centered();
    slot.dustAmountText = Caption(card).Centered();
    const auto buy = PriceButton(card, {}, {.icon = "gold", .small = true});
    slot.buyButton = buy;
    slot.priceText = buy.price;
    slot.infoButton = IconButton(card, "info", 56).At(Anchor::TopRight, {-8, -8});
    slot.soldOut = Caption(card, "work_shop_shop_sold_out").Tint(Colors::Bad).Hidden().GetNode();
    // A negative inset lets the frame stand 4 units outside the card, around the picture and not
    // over it.
    slot.shipActive = Skin(card, "selection").Stretch(-4).Hidden().GetNode();
}

void Lay(UICustomizationItem& item, Node& root) {
    const auto card = AsCard(root).Size(190, 196);
    item.skinImage = Picture(card).Stretch({16, 16, 16, 44});
    item.flagImage = Picture(card).Stretch({22, 30, 22, 56}).Hidden();
    // An empty box 6 units larger than the card, which gives a selection frame its place and size.
    item.selectAnchor = Box(card, "SelectAnchor").Stretch(-6).GetRect();
    // The lock is visible from the start, unlike the check and the flag, so an item looks locked
    // until its state says otherwise.
    const auto lock = Box(card, "Locked").Stretch();
    Wash(lock, Colors::Night.WithAlpha(0.45f)).Stretch(6);
    Icon(lock, "lock", 48).Tint(Colors::Parchment).At(Anchor::TopRight, {-10, -10});
    item.lockedImage = lock.GetNode();
    item.chosenImage = Icon(card, "check", 48).Tint(Colors::Good).At(Anchor::TopLeft, {10, -10}).Hidden().GetNode();
    // Added last so that it lies over the pictures and the lock, and a tap anywhere on the card
    // reaches it.
    item.buttonComponent = HitArea<Tapper>(card);
}

void Lay(UIWorkshopModeToggleGroup& group, Node& root) {
    // The tab strip is itself the toggle group, and the toggles are created inside it. There is
    // one for each value of WorkshopTab except Unknown, in the same order.
    const auto tabs = Tabs(Panel(root).At(Anchor::Top, {0, -240}));
    group.modeButtonsToggleGroup = tabs;
    group.hullToggle = Tab(tabs, "work_shop_strength", "hull");
    group.sailToggle = Tab(tabs, "work_shop_speed", "sail");
    group.wheelToggle = Tab(tabs, "ship_stats_turn", "wheel");
    group.cannonToggle = Tab(tabs, "work_shop_tab_cannons", "cannon");
    group.falconetToggle = Tab(tabs, "work_shop_tab_falconets", "target");
    group.customizationToggle = Tab(tabs, "work_shop_section_dress", "flag");
}

void Lay(UIUpgradeCannonPanel& panel, Node& root) {
    const auto column = Panel(root).At(Anchor::Center).Width(760).Gap(Space::Normal);
    // The order fixes what an index in panel.lines means: 0 is damage, 1 range and 2 reload. Code
    // that fills the lines relies on it, and the array needs room for all the rows.
    const std::pair<std::string_view, Sprite> rows[] = {
        {"ship_stat_damage", "damage"}, {"ship_stat_range", "range"}, {"ship_stat_reload", "reload"}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto row = Row(column).Gap(Space::Normal).AlignItems(Align::Center);
        Icon(row, rows[i].second, 56);
        const auto words = Column(row).Flex().Gap(Space::Tight);
        Label(words, rows[i].first).Tint(Colors::Gold);
        panel.lines[i].fill = ProgressBar(words, Colors::Gold, 18).fill;
        panel.lines[i].text = Body(words).Left();
        panel.lines[i].price = AddPriceButton(row, "work_shop_upgrade", {.icon = "silver", .look = Look::Positive});
        // Sits beside the price button in the row and starts hidden, ready to take its place at
        // the top level.
        const auto top = Icon(row, "star", 48).Hidden();
        panel.lines[i].onMax = top.GetNode();
    }
}

void Lay(UIBuyPremiumCannonPanel& panel, Node& root) {
    const auto column = Panel(root).At(Anchor::Center).Width(560).Gap(Space::Tight);
    Heading(column, "work_shop_premium_gun").Tint(Colors::Gold);
    Divider(column);
    // A premium gun is bought whole, so its stats are plain values without bars or prices, and the
    // one button below carries the cost in gold.
    panel.damage = StatRow(column, "ship_stat_damage", "damage").value;
    panel.range = StatRow(column, "ship_stat_range", "range").value;
    panel.reload = StatRow(column, "ship_stat_reload", "reload").value;
    panel.buyButton = AddPriceButton(column, "work_shop_buy_gun", {.icon = "gold", .look = Look::Primary});
}

}  // namespace Quorvane
