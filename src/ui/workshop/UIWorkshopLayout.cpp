/*
 * Builds the node tree of the workshop screen in code and stores references to its pieces in the
 * UIWorkshop it is given. Lay is the entry point: it makes the frame, the title and the ship
 * stepper, fills in the camera flights, then calls one function per section to add a tab to a
 * shared content row. The sections start hidden and are shown from elsewhere. Inside a section the
 * widgets are created first, then handed to the section's component, which is itself handed to the
 * screen at the end.
 */
#include "ui/shop/UIPriceButton.h"
#include "ui/theme/Theme.h"
#include "ui/workshop/UICannonsUpgrade.h"
#include "ui/workshop/UICustomization.h"
#include "ui/workshop/UIWorkshop.h"
#include "ui/workshop/UIWorkshopShipUpgradeTab.h"
#include "ui/workshop/UIWorkshopShop.h"
#include "ui/workshop/WorkshopAnimations.h"
#include "ui/workshop/WorkshopInfoPanels.h"
#include "ui/workshop/WorkshopLayoutKit.h"

namespace Quorvane {

using namespace Theme;
using Contracts::ShipCategory;
using SkinsUIMapper::SailsEffectsMap;

namespace {

// Shared by the right-hand columns of the hull and cannon tabs, so both keep the same edge beside
// the ship. The gun panel on the left of the cannon tab is derived from it as well, at 660 - 40 =
// 620.
constexpr float SidePanelWidth = 660;
constexpr float SelectionWidth = 600;

// Where the camera stands for each section. Pitch is negative from above; yaw turns from the bow.

/// The height of the point looked at, by class: a corvette's deck is lower than a ship of the line's.
std::vector<CameraTargetPositionOfTypeHolder> LookTargets(float light, float medium, float heavy, Vec2 side = {}) {
    // The class height goes into y, while side.x and side.y become x and z, so the second number
    // of side is a depth and not a height. With (13, 16, 18, {11, 9}) a light ship is looked at in
    // {11, 13, 9} and a heavy one in {11, 18, 9}. Tutorial repeats the light values; a new class
    // needs a row of its own here.
    return {{ShipCategory::Light, {side.x, light, side.y}},
            {ShipCategory::Medium, {side.x, medium, side.y}},
            {ShipCategory::Heavy, {side.x, heavy, side.y}},
            {ShipCategory::Tutorial, {side.x, light, side.y}}};
}

// The sections differ in the angle and in the point looked at, while the duration and the curve
// are the same for all four. The sideways shift of {11, 9} is given to Selection alone; the other
// flights leave side at its default, so their targets stay at x = 0 and z = 0.
std::vector<UIWorkshopCameraFlyAnimations::Flight> Flights() {
    // The targets arrive by value and are moved into the entry, so the list built by LookTargets
    // is not copied a second time on its way in.
    const auto flight = [](WorkshopMode mode, Vec2 rotation, std::vector<CameraTargetPositionOfTypeHolder> targets) {
        UIWorkshopCameraFlyAnimations::Flight entry;
        entry.TargetMode = mode;
        entry.targetCameraRotation = rotation;
        entry.targetPositionOfTypes = std::move(targets);
        entry.cameraFlyDuration = 0.8f;
        entry.flyCurve = SmoothCurve();
        return entry;
    };
    return {flight(WorkshopMode::Selection, {12, -140}, LookTargets(13, 16, 18, {11, 9})),
            flight(WorkshopMode::ShipUpgrade, {10, -110}, LookTargets(10.5f, 13, 15)),
            flight(WorkshopMode::CannonUpgrade, {6, -90}, LookTargets(9, 11.5f, 13)),
            flight(WorkshopMode::Customisation, {6, -100}, LookTargets(12, 15, 17))};
}

// Makes one flight per ship class for a single sub-tab. The rotation is shared by the classes, and
// fovs is not a point: its x, y and z are the fields of view for light, medium and heavy. With
// {26, 26, 28} a heavy ship is seen at 28 and the others at 26.
std::vector<UIWorkshopCustomizationSubTabCameraFlyAnimations::CustomizationSubTubCameraFlyData> SubTabFlights(
    Vec2 rotation, Vec3 light, Vec3 medium, Vec3 heavy, Vec3 fovs) {
    using Data = UIWorkshopCustomizationSubTabCameraFlyAnimations::CustomizationSubTubCameraFlyData;
    std::vector<Data> all;
    const auto add = [&](ShipCategory category, Vec3 target, float fov) {
        Data entry;
        entry.ShipCategory = category;
        entry.CameraTargetPosition = target;
        entry.TargetRotation = rotation;
        entry.targetFOV = fov;
        entry.flyDuration = 0.8f;
        entry.animationCurve = SmoothCurve();
        all.push_back(entry);
    };
    add(ShipCategory::Light, light, fovs.x);
    add(ShipCategory::Medium, medium, fovs.y);
    add(ShipCategory::Heavy, heavy, fovs.z);
    // The tutorial ship borrows both the target and the field of view of the light class, in step
    // with LookTargets. Change the two together, or its camera will not match between the section
    // and its sub-tabs.
    add(ShipCategory::Tutorial, light, fovs.x);
    return all;
}

// Two animations share the title's node: one for the letter spacing and one for the title as a
// whole. The spacing one is made first because the title animation keeps a reference to it, and
// the screen keeps a reference to the title animation alone.
void LayTitle(UIWorkshop& screen, const ScreenParts& parts) {
    auto& title = parts.title->GetNode();
    auto& spacing = title.Add<UIWorkshopTextCharacterSpacingAnimation>();
    spacing.text = parts.title;
    spacing.startCharacterSpacing = -12;
    spacing.textAnimationCurve = SmoothCurve();
    auto& animation = title.Add<UIWorkshopTitleAnimation>();
    // GetOrAdd reuses a CanvasGroup that is already on the title instead of putting a second one
    // beside it.
    animation.canvasGroup = title.GetOrAdd<CanvasGroup>();
    animation.animationCurve = SmoothCurve();
    animation.textCharacterSpacingAnimation = spacing;
    animation.delay = 0.1f;
    screen.titleAnimation = animation;
}

// The ship's name gets a fixed width of 340 between the arrows, so the arrows keep their places
// when a longer or shorter name is set. The name is left blank here, and the arrows have no
// handlers yet; both are reached through the panel component stored on the screen.
void LayShipStepper(UIWorkshop& screen, Node& bar) {
    const auto plate = Plate(bar).Gap(Space::Normal).AlignItems(Align::Center);
    auto& stepper = plate.With<UIWorkshopShipChangePanel>();
    stepper.prevShipButton = IconButton(plate, "chevron_left", 64);
    stepper.shipName = Heading(plate).Centered().Width(340);
    stepper.nextShipButton = IconButton(plate, "chevron_right", 64);
    screen.shipChangePanel = stepper;
}

// One card of the selection list: the section it leads to, the identifier of its button, and what
// is drawn on it. The mode and the key travel together into selectionButtons, so a card cannot end
// up with the key of another section.
struct SelectionEntry {
    WorkshopMode mode;
    UIEnums key;
    Sprite icon;
    std::string_view title;
};

// Lays a column of cards, one per section. Every card is registered twice: its animation with the
// selection tab and its button with the screen.
void LaySelection(UIWorkshop& screen, Node& content) {
    const auto view =
        Column(content).Named("Selection").Width(SelectionWidth).Gap(Space::Wide).Justify(Align::Center).Hidden();
    view.Fill();
    auto& tab = view.With<UIWorkshopSelectionTab>();
    // The order of this table is the order of the cards from top to bottom, and also the order of
    // selectionPanelAnimations and selectionButtons, since one pass of the loop fills both.
    const SelectionEntry entries[] = {
        {WorkshopMode::ShipUpgrade, UIEnums::UIWorkshop_UpgradeHull, "part_hull", "work_shop_section_ship"},
        {WorkshopMode::CannonUpgrade, UIEnums::UIWorkshop_UpgradeCannons, "part_cannon", "work_shop_section_guns"},
        {WorkshopMode::Customisation, UIEnums::UIWorkshop_UpgradePaint, "part_paint", "work_shop_section_dress"},
    };
    for (const SelectionEntry& entry : entries) {
        // The slot and the card are separate nodes. The slot holds the height of 190 and carries
        // the CanvasGroup and the animated rect, while the card is stretched inside it, so fading
        // or moving the slot takes the button and all its contents along.
        const auto slot = Box(view, "SelectionSlot").Height(190);
        const auto card = CardButton(slot).Stretch();
        const auto row = Row(card).Stretch().Pad({Space::Wide, Space::Normal}).Gap(Space::Wide);
        const auto well = Box(row, "Icon").Size(128, 128);
        Skin(well, "ring").Stretch().Tint(Colors::Brass);
        const auto icon = Icon(well, entry.icon, 104).At(Anchor::Center);
        const auto words = Column(row).Flex().Gap(Space::Tight).Justify(Align::Center);
        const auto heading = Heading(words, entry.title).Left().Tint(Colors::Gold);
        // The box of height 4 keeps the rule's place in the column of words. The animation is
        // given the inner rect of 320 by 3, so it can scale the rule without changing the room the
        // column sets aside for it.
        const auto line = Skin(Box(words, "Line").Height(4), "rule").At(Anchor::Left).Size(320, 3);
        Icon(row, "chevron_right", 48).Tint(Colors::Brass);

        // Gathers the parts that appear with this card: the slot itself, the rule, the icon and
        // the heading. The icon and the heading get animations of their own, which are only
        // referenced from here.
        auto& animation = slot.With<UIWorkshopSelectionPanelAnimation>();
        animation.panelCanvasGroup = slot.With<CanvasGroup>();
        animation.panelTransform = slot.GetRect();
        animation.panelAppearCurve = SmoothCurve();
        animation.panelDeltaY = -60;
        animation.line = line.GetRect();
        animation.lineScaleAndTextCharacterSpacingCurve = SmoothCurve();
        animation.iconAnimation = AddIconAnimation(icon);
        animation.textCharacterSpacingAnimation = AddSpacingAnimation(heading);
        tab.selectionPanelAnimations.emplace_back(animation);
        screen.selectionButtons.push_back({entry.mode, card, entry.key});
    }
    screen.selectionTab = tab;
}

/// The ship's name and its figures of a section, in the corner opposite the section's panels.
template <class InfoPanel = UIWorkshopInfoPanel>
InfoPanel& LayInfoPanel(Node& parent,
                        std::initializer_list<std::tuple<std::string_view, Sprite, SailsEffectsMap>> rows) {
    // The type of the panel component is a parameter, because the cannon and customisation
    // sections need fields beyond those of the plain info panel, such as their own buttons. The
    // width of 460 is a default that those two sections override after the call.
    const auto panel = Panel(parent).Width(460).Gap(Space::Tight);
    auto& info = panel.template With<InfoPanel>();
    info.headerText = Heading(panel).Left().Tint(Colors::Gold);
    Divider(panel);
    // The stat is stored next to the label, the value and the row's node, and it is how a row is
    // found again: callers update a figure by stat and not by position. The values stay unset
    // until such an update arrives.
    for (const auto& [key, icon, stat] : rows) {
        const auto row = StatRow(panel, key, icon);
        info.infoDatas.push_back({row.label, row.value, row.GetNode(), stat});
    }
    return info;
}

/// A backing for a tab, which fades in while it sweeps across.
Ref<UIWorkshopBackgroundAnimation> AddBackground(Node& tab) {
    // Callers add the wash before they add the panels, so it is the first child of its column or
    // strip. It is stretched over the parent and takes its size from it, which is why the height
    // of the parent matters to how the backing looks.
    const auto wash = Skin(tab, "fade").Stretch().Tint(Colors::Night.WithAlpha(0.3f));
    wash->SetFillAmount(1);
    auto& animation = wash.With<UIWorkshopBackgroundAnimation>();
    animation.canvasGroup = wash.With<CanvasGroup>();
    animation.appearCurve = SmoothCurve();
    return animation;
}

// Lays the figures of the hull on the left and the part panels on the right. Keys, modes and
// references are all set here, and UIWorkshopShipUpgradeTab then fills the panels from the ship's
// data when the tab is enabled.
void LayShipUpgradeTab(UIWorkshop& screen, Node& content) {
    const auto tab = Row(content).Named("ShipUpgradeTab").Flex().Fill().Gap(Space::Wide).Hidden();
    auto& upgrade = tab.With<UIWorkshopShipUpgradeTab>();
    auto& animations = tab.With<UIWorkshopShipUpgradeTabAnimations>();

    const auto left = Column(tab).Justify(Align::End).Fill();
    // These three stats are the ones UIWorkshopShipUpgradeTab::ConvertModeToStat returns for Hull,
    // Sail and Wheel. A part added to the table below needs a row here and a case there, or its
    // figure has nowhere to go.
    auto& info = LayInfoPanel(*left, {{"ship_stat_hull", "hull", SailsEffectsMap::Health},
                                      {"ship_stat_speed", "speed", SailsEffectsMap::MaxSpeed},
                                      {"ship_stat_mobility", "wheel", SailsEffectsMap::TurnTime}});
    upgrade.infoPanel = info;
    animations.panelMoveAnimations.push_back(AddSlide(info.GetNode(), {-120, 0}));
    // The spacer takes the width that is left over, which pushes the part panels to the far side
    // and leaves the middle open for the ship.
    Spacer(tab);

    // As tall as its panels, and centred beside the ship: on a screen taller than 16:9 a column of the full height
    // would draw its backing over empty bands above and below them.
    const auto side = Column(tab).Width(SidePanelWidth).Gap(Space::Normal).AlignSelf(Align::Center);
    animations.backgroundAnimation = AddBackground(*side);
    // Upgrading and skipping have separate identifiers for every part, because the panel binds
    // both of its buttons under them at once. A repeated key would make two buttons share one
    // binding.
    const struct {
        WorkshopTab mode;
        Sprite icon;
        std::string_view name;
        UIEnums upgradeKey, skipKey;
    } parts[] = {
        {WorkshopTab::Hull, "part_hull", "work_shop_strength", UIEnums::UIWorkshop_StartUpgradeButton,
         UIEnums::UIWorkshop_SkipUpgradeButton},
        {WorkshopTab::Sail, "part_sail", "work_shop_speed", UIEnums::UIWorkshop_UpgradeSpeedButton,
         UIEnums::UIWorkshop_SkipSpeedButton},
        {WorkshopTab::Wheel, "part_wheel", "ship_stats_turn", UIEnums::UIWorkshop_UpgradeMobilityButton,
         UIEnums::UIWorkshop_SkipMobilityButton},
    };
    for (const auto& part : parts) {
        auto& panel = LayShipPartPanel(*side, part.icon, part.name, part.upgradeKey, part.skipKey);
        // The tab goes through these holders to fill, listen to and release its panels, and the
        // mode stored with a panel selects the part data it is given. The animation is listed
        // separately, so a new panel has to be added to both lists.
        upgrade.upgradePanelHolders.push_back({part.mode, panel});
        animations.upgradePanelAnimations.emplace_back(AddPanelAnimation(panel.GetNode()));
    }
    upgrade.shipUpgradeTabAnimations = animations;
    screen.shipUpgradeTab = upgrade;
}

// Builds one gun card and returns its component for the caller to list. The type and the key
// identify the gun; the icon, title and tint only change how it looks.
UIWorkshopCannonItem& LayCannonItem(Node& holder, WorkshopCannonType type, UIEnums key, Sprite icon,
                                    std::string_view title, Color tint) {
    const auto card = CardToggle(holder).Size(270, 250);
    auto& item = card.With<UIWorkshopCannonItem>();
    item.cannonType = type;
    item.itemEnum = key;
    item.selectedToggle = card;
    // The whole card is the price button: the price shows at its foot until the gun is bought.
    auto& button = Box(card, "Press").Stretch().With<Platform::Button>();
    // The price component goes on the same node as the button it refers to. Its icon and number
    // are filled in further down, because they belong to the foot of the column, which does not
    // exist yet.
    auto& price = button.GetNode().Add<UIPriceButton>();
    price.button = button;
    const auto column = Column(card).Stretch(Space::Normal).Gap(Space::Tight).AlignItems(Align::Center);
    item.titleText = Label(column, title).Centered();
    item.cannonImage = Icon(column, icon, 104).Tint(tint);
    const auto foot = Row(column).Gap(Space::Tight).AlignItems(Align::Center);
    price.currencyImage = Icon(foot, "gold", 36);
    price.priceText = Number(foot).FontSize(FontSizes::Body).Tint(Colors::Gold);
    // The card and its price button refer to the same text, so a change through either one is seen
    // by both.
    item.costText = price.priceText;
    // The coin and the number sit in one row, so that hiding this single node removes both.
    item.bottomBlock = foot.GetNode();
    item.clickedButton = price;
    // The check mark is a child of the card and not of the column. It is pinned to the bottom
    // right corner and so takes no room from the title, the picture or the price.
    const auto mark = Icon(card, "check", 44).Tint(Colors::Good).At(Anchor::BottomRight, {-12, 12});
    item.checkMarks = mark.GetNode();
    return item;
}

// Lays the choice of guns on the left, and on the right the figures of the chosen gun above its
// upgrade bars. Cannons and falconets share the panel on the left, each with a row and a back line
// of its own.
void LayCannonTab(UIWorkshop& screen, Node& content) {
    const auto tab = Row(content).Named("CannonTab").Flex().Fill().Gap(Space::Wide).Hidden();
    tab.With<UIWorkshopCannonUpgradeTab>();
    auto& section = tab.With<UICannonsUpgrade>();
    auto& animations = tab.With<UIWorkshopCannonUpgradeTabAnimations>();

    const auto left = Panel(tab).Width(SidePanelWidth - 40).Gap(Space::Normal).AlignSelf(Align::Start);
    const auto mounts = Tabs(left);
    section.cannonToggle = Tab(mounts, "work_shop_tab_cannons", "cannon").Flex();
    section.falconetToggle = Tab(mounts, "work_shop_tab_falconets", "target").Flex();
    for (const auto& toggle : {section.cannonToggle, section.falconetToggle}) AddSideButtonAnimation(*toggle);
    // The cannon line is visible and the falconet line hidden, and the two rows below begin the
    // same way. The four have to agree, or the tab would open with the mark of one kind above the
    // guns of the other.
    section.cannonBackLines = Divider(left).GetNode();
    section.falconetBackLines = Divider(left).Tint(Colors::Ally).Hidden().GetNode();
    const auto cannons = Row(left).Named("Cannons").Gap(Space::Normal).Justify(Align::Center);
    // Each row has its own ToggleGroup, so the choice of a cannon and the choice of a falconet are
    // kept apart.
    cannons.With<ToggleGroup>();
    // Two cards of 270 take 540 of the panel's 620, which leaves 80 for the gap and the padding;
    // wider cards or a third one would need a wider panel. All four guns go into the one list
    // cannonItems, where cannonType tells them apart.
    section.cannonItems.emplace_back(LayCannonItem(*cannons, WorkshopCannonType::NormalCannon,
                                                   UIEnums::UIWorkshop_StandartCannonsButton, "cannon",
                                                   "work_shop_gun_1_36_pounder", Colors::Parchment));
    section.cannonItems.emplace_back(LayCannonItem(*cannons, WorkshopCannonType::PremiumCannon,
                                                   UIEnums::UIWorkshop_PremiumCannonsButton, "cannon",
                                                   "work_shop_gun_1_46_pounder", Colors::Gold));
    const auto falconets = Row(left).Named("Falconets").Gap(Space::Normal).Justify(Align::Center).Hidden();
    falconets.With<ToggleGroup>();
    section.cannonItems.emplace_back(LayCannonItem(*falconets, WorkshopCannonType::NormalFalconet,
                                                   UIEnums::UIWorkshop_StandartFalconets, "target",
                                                   "work_shop_gun_2_8_pounder", Colors::Parchment));
    section.cannonItems.emplace_back(LayCannonItem(*falconets, WorkshopCannonType::PremiumFalconet,
                                                   UIEnums::UIWorkshop_PremiumFalconets, "target",
                                                   "work_shop_gun_2_14_pounder", Colors::Gold));
    section.cannonHolder = cannons.GetNode();
    section.falconetHolder = falconets.GetNode();
    animations.panelMoveAnimations.push_back(AddSlide(left.GetNode(), {-140, 0}));
    Spacer(tab);

    // As tall as its panels, and centred beside the ship: on a screen taller than 16:9 a column of the full height
    // would draw its backing over empty bands above and below them.
    const auto side = Column(tab).Width(SidePanelWidth).Gap(Space::Normal).AlignSelf(Align::Center);
    animations.backgroundAnimation = AddBackground(*side);
    auto& info =
        LayInfoPanel<UIWorkshopCannonInfoPanel>(*side, {{"ship_stat_damage", "damage", SailsEffectsMap::Damage},
                                                        {"ship_stat_range", "range", SailsEffectsMap::Range},
                                                        {"ship_stat_reload", "reload", SailsEffectsMap::Reload}});
    // LayInfoPanel made the panel 460 wide. It is widened to 660 here so that its edges line up
    // with the bars below it.
    info.GetNode().Require<RectTransform>().SetWidth(SidePanelWidth);
    const auto buy = AddPriceButton(info, "work_shop_buy_gun", {.icon = "gold", .look = Look::Primary});
    info.buyButton = buy;
    const auto fitted = Row(info).Gap(Space::Tight).Justify(Align::Center).Height(72);
    Icon(fitted, "check", 40).Tint(Colors::Good);
    Label(fitted, "work_shop_gun_fitted").Tint(Colors::Good);
    // The buy button and this row stand for two states of the same gun, for sale or already
    // fitted, and the info panel holds both.
    info.alreadyInstalledButton = fitted.GetNode();
    section.cannonInfoPanel = info;
    animations.upgradePanelAnimations.emplace_back(AddPanelAnimation(info.GetNode()));

    const struct {
        Models::CannonUpgradeType type;
        Sprite icon;
        std::string_view name;
        UIEnums key;
    } bars[] = {{Models::CannonUpgradeType::Damage, "damage", "ship_stat_damage", UIEnums::UIWorkshop_UpDmg},
                {Models::CannonUpgradeType::Range, "range", "ship_stat_range", UIEnums::UIWorkshop_upRange},
                {Models::CannonUpgradeType::Reload, "reload", "ship_stat_reload", UIEnums::UIWorkshop_upReload}};
    // The type is written both into the panel and into the holder beside it. Both come from the
    // same table row, so a lookup through the list and the panel's own idea of its stat agree.
    for (const auto& bar : bars) {
        auto& panel = LayCannonBar(*side, bar.icon, bar.name, bar.key);
        panel.valueType = bar.type;
        section.cannonsUpgradePanels.push_back({bar.type, panel});
        animations.upgradePanelAnimations.emplace_back(AddPanelAnimation(panel.GetNode()));
    }
    section.upgradeTabAnimations = animations;
    // The screen keeps two handles to this tab: the node, through which it can be shown or hidden,
    // and the component that works on its contents.
    screen.cannonsUpgradeTab = tab.GetNode();
    screen.cannonsUpgrade = section;
}

// Unlike the other tabs this one is a column: the sub-tabs and the info panel stand side by side
// in the upper row, and the strip of items runs below them over the full width.
void LayCustomisationTab(UIWorkshop& screen, Node& content) {
    const auto tab = Column(content).Named("CustomisationTab").Flex().Fill().Gap(Space::Normal).Hidden();
    tab.With<UIWorkshopCustomisationTab>();
    auto& dress = tab.With<UICustomization>();
    auto& animations = tab.With<UIWorkshopCustomizationTabAnimations>();
    auto& flights = tab.With<UIWorkshopCustomizationSubTabCameraFlyAnimations>();
    // The sub-tabs differ in height and angle. For a light ship the sails are viewed at a height
    // of 13 and the flag at 20, while the fields of view are the same.
    flights.cameraFlyAnimationForSails = SubTabFlights({6, -142}, {0, 13, 0}, {0, 17, 0}, {0, 19, 0}, {26, 26, 28});
    flights.cameraFlyAnimationForFlag = SubTabFlights({6, -100}, {0, 20, 0}, {0, 25, 0}, {0, 28, 0}, {26, 26, 28});
    animations.subTabCameraFlyAnimations = flights;
    dress.customizationTabAnimations = animations;

    // The upper row flexes and the strip below has a fixed height of 236, so a taller screen gives
    // its extra height to the upper row.
    const auto top = Row(tab).Flex().Gap(Space::Wide);
    const auto tabs = Column(top).Gap(Space::Normal).AlignSelf(Align::Start);
    const auto group = Tabs(tabs);
    dress.showSailsButton = Tab(group, {}, "sail").Width(260);
    // The captions are added as separate headings because the section keeps references to them,
    // next to the toggles they belong to.
    dress.sailsButtonText = Heading(dress.showSailsButton).FontSize(FontSizes::Body);
    dress.showFlagsButton = Tab(group, {}, "flag").Width(260);
    dress.flagsButtonText = Heading(dress.showFlagsButton).FontSize(FontSizes::Body);
    for (const auto& toggle : {dress.showSailsButton, dress.showFlagsButton}) AddSideButtonAnimation(*toggle);
    animations.panelsMoveAnimation.push_back(AddSlide(tabs.GetNode(), {-120, 0}));
    Spacer(top);

    const auto side = Column(top).Width(520).Gap(Space::Normal).Justify(Align::End).Fill();
    // The list is longer than in the other sections: it joins the hull figures with the gun
    // figures and adds the durability of the sails. An effect on a stat without a row here could
    // not be shown.
    auto& info = LayInfoPanel<UIWorkshopCustomizationInfoPanel>(
        *side, {{"ship_stat_hull", "hull", SailsEffectsMap::Health},
                {"ship_stat_sails", "sail", SailsEffectsMap::Durability},
                {"ship_stat_speed", "speed", SailsEffectsMap::MaxSpeed},
                {"ship_stat_turn_time", "wheel", SailsEffectsMap::TurnTime},
                {"ship_stat_damage", "damage", SailsEffectsMap::Damage},
                {"ship_stat_range", "range", SailsEffectsMap::Range},
                {"ship_stat_reload", "reload", SailsEffectsMap::Reload}});
    info.GetNode().Require<RectTransform>().SetWidth(520);
    dress.customizationInfoPanel = info;
    // Buying and using are separate buttons in the same panel, and both start hidden. The label,
    // the price and the icon are handed over one by one, so the section can change them without
    // building the button again.
    const auto buy = PriceButton(info, "popup_open_chest_buy", {.icon = "gold", .look = Look::Primary}).Hidden();
    dress.setBuyCustomizationButton = buy;
    dress.buyButtonText = buy->label;
    dress.priceText = buy.price;
    dress.currencyImg = buy.icon;
    const auto use = Theme::Button(info, "work_shop_use", {.icon = "check", .look = Look::Positive}).Hidden();
    dress.activateButton = use;
    dress.activateText = use->label;
    const auto fitted = Row(info).Gap(Space::Tight).Justify(Align::Center).Height(72);
    Icon(fitted, "check", 40).Tint(Colors::Good);
    Label(fitted, "work_shop_fitted").Tint(Colors::Good);
    dress.alreadySetButton = fitted.GetNode();
    animations.panelAnimations.emplace_back(AddPanelAnimation(info.GetNode()));

    // The strip of what the ship can wear.
    const auto dock = Row(tab).Background("panel").BlocksPointer().Pad({Space::Wide, Space::Normal}).Height(236);
    // The strip blocks the pointer, so a drag along the items does not also reach what lies behind
    // the screen.
    animations.backgroundAnimation = AddBackground(*dock);
    const auto scroll = ScrollRow(dock).Flex();
    // The list works on the parts of the scroll row, so it is given the scroll, its viewport and
    // its content before it is subscribed to the scrolling below.
    auto& list = scroll.With<FixedSizeListHorizontal>();
    list.ScrollRectComponent = scroll;
    list.Viewport = scroll->viewport;
    list.ListContainer = scroll->content;
    // The fitter is a child of the content with no width of its own, so it does not lengthen the
    // strip by itself.
    list.SizeFitter = Box(scroll.content, "Fitter").Width(0).GetRect();
    scroll.content->Require<LineLayout>().spacing = Space::Normal;
    // This link tells the list that the strip has moved; without it OnDrag would not run when the
    // player scrolls.
    scroll->ValueChanged.Add(&list, &FixedSizeListHorizontal::OnDrag);
    dress.listContainer = list;
    dress.uiItemsAnchor = scroll.content;
    dress.uiItemPrefab = {"UICustomizationItem"};
    // The frame belongs to the tab and not to the scrolled content, so it is not counted among the
    // items. It stays hidden until there is something to mark.
    dress.selectorFrame = Skin(tab, "selection").Hidden().GetRect();

    screen.customisationTab = tab.GetNode();
    screen.customization = dress;
}

}  // namespace

// Fills the screen object and the node tree together, and is meant to run once per screen: a
// second call on the same root would add the nodes and the list entries again.
void Lay(UIWorkshop& screen, Node& root) {
    // The frame is not opaque, because the ship that the camera flies around has to be seen
    // through it.
    const auto parts = Screen(root, {.title = "work_shop_title", .opaque = false, .belowHeader = true});
    screen.backButton = parts.backButton;
    LayTitle(screen, parts);
    LayShipStepper(screen, *parts.bar);
    screen.cameraFlyAnimations = root.Add<UIWorkshopCameraFlyAnimations>();
    screen.cameraFlyAnimations->flyAnimations = Flights();
    screen.restrictionPopup = {"UpgradeRestrictionPopup"};

    // The four sections are siblings in this row and all start hidden. They are meant to be shown
    // one at a time, as two visible ones would have to share the width.
    const auto content = Row(parts.content).Stretch().Justify(Align::Start);
    LaySelection(screen, *content);
    LayShipUpgradeTab(screen, *content);
    LayCannonTab(screen, *content);
    LayCustomisationTab(screen, *content);
}

}  // namespace Quorvane
