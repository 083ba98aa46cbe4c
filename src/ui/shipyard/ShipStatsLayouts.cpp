/*
 * Builds the node trees of the ship statistics panels and hands each panel class the widgets that
 * it fills later. `StatLine` gives the figures one look on them all, and the text that it answers
 * goes into the panel's field. The tree's panel and its view variant share a body, and so do the
 * three older panels with their main figures. Buttons that depend on the ship start hidden,
 * because a layout runs before any ship is known; the panel's own code shows the one that fits.
 */
#include "platform/tween/Ease.h"
#include "ui/shipyard/ShipStatLines.h"
#include "ui/shipyard/UIShipStats.h"
#include "ui/shipyard/UIShipStatsShipView.h"
#include "ui/shipyard/UIShipYardStats.h"
#include "ui/shipyard/UISimpleShipStats.h"
#include "ui/shipyard/UITreeShipyardStats.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

namespace {

// Also the offset at which the shipyard's panel starts its slide, so both change together.
constexpr float PanelWidth = 480;

/// Panels that bind the same keys need ids of their own.
enum PanelId { TreePanel, ViewPanel, ShipyardPanel = 10 };

// The shift by half the header's height centres the panel in the room that the header leaves: a
// header of 100 moves it by 50.
Made<Node> SidePanel(Node& root) {
    return Panel(root).At(Anchor::Right, {-Space::Edge, -HeaderHeight / 2}).Width(PanelWidth).Gap(12);
}

/// The name and the six figures that the older panels share.
void LayMainFigures(auto& stats, Node& panel) {
    // `stats` is reached through its field names alone, so a panel class that is passed here must
    // declare all seven, with `dmg` for the broadside and `handWheel` for the mobility.
    stats.nameOfShip = Heading(panel);
    Divider(panel);
    stats.numberOfMainGuns = StatLine(panel, ShipStat::Guns);
    stats.numberOfSupportGuns = StatLine(panel, ShipStat::Falconets);
    stats.hullStrength = StatLine(panel, ShipStat::Hull);
    stats.dmg = StatLine(panel, ShipStat::Broadside);
    stats.speed = StatLine(panel, ShipStat::Speed);
    stats.handWheel = StatLine(panel, ShipStat::Mobility);
}

// `B` is the button class that the panel's fields are declared with: `Tapper` for the shipyard's
// panel, the platform's button for the ship view's.
template <class B>
void LayBuyButtons(auto& stats, Node& panel) {
    // One widget goes into three fields, since the panel shows the button, writes the price and
    // swaps the icon separately. The silver icon is only a start: the ship view's panel replaces
    // it with the sprite of the price's own kind.
    const auto buy = PriceButton<B>(panel, "ship_stats_buy", {.icon = "silver", .look = Look::Primary}).Hidden();
    stats.buyButton = buy;
    stats.shipPrice = buy.price;
    stats.MoneyIcon = buy.icon;
    stats.buyVipButton = PrimaryButton<B>(panel, "ship_stats_chests", "vip_chest").Hidden();
    stats.notAvailableButton = Theme::Button<B>(panel, "ship_stats_not_available", {.icon = "lock"}).Hidden();
    // This one is a notice in the shape of a button, so it takes no press even while it is shown.
    stats.notAvailableButton->SetInteractable(false);
}

// Comes out visible. The panels that also show ships the player may lack hide it themselves.
template <class B = Platform::Button>
Made<B> WorkshopButton(Node& panel) {
    return Theme::Button<B>(panel, "ship_stats_workshop", {.icon = "hammer", .look = Look::Positive});
}

// Adds the slide that brings the panel in from the right and takes it out again. Whoever drives
// the animator uses the triggers "active" and "normal". The pose holds the panel's own
// RectTransform by reference, so it must not outlive the panel.
Animator& AddSlideIn(Node& panel) {
    auto& animator = panel.Add<Animator>();
    const auto slide = [&rect = RectTransform::Of(panel)](float shown) {
        // At 0 the panel is a whole width off, at 480, and at 1 it rests at `-Space::Edge`, the
        // same x that `SidePanel` gives it. Only x is animated; y is read back at each call, so
        // the shift below the header is kept.
        const float x = Math::Lerp(PanelWidth, -Space::Edge, Eased(Ease::OutCubic, shown));
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    };
    // Has no pose, so it leaves the panel where the layout has put it.
    animator.AddState("Rest", {});
    animator.AddState("In", {.seconds = 0.3f, .pose = slide});
    // Runs the same curve backwards: a quarter of the way out, the panel stands where it stood at
    // three quarters of the way in. `slide` is copied into the state because the local one ends
    // with this call.
    animator.AddState("Out", {.seconds = 0.3f, .pose = [slide](float t) { slide(1 - t); }});
    animator.AddTransition({.to = "In", .trigger = "active"});
    animator.AddTransition({.to = "Out", .trigger = "normal"});
    return animator;
}

}  // namespace

Ref<Text> StatLine(Node& column, ShipStat stat) {
    // Built at the first call and kept for the later ones. A new `ShipStat` needs an entry here,
    // or `at` below throws `std::out_of_range`.
    static const std::map<ShipStat, std::pair<std::string_view, Sprite>> lines = {
        {ShipStat::Guns, {"ship_stat_guns", "cannon"}},
        {ShipStat::Falconets, {"ship_stat_falconets", "target"}},
        {ShipStat::Hull, {"ship_stat_hull", "hull"}},
        {ShipStat::Damage, {"ship_stat_damage", "damage"}},
        {ShipStat::Broadside, {"ship_stat_broadside", "damage"}},
        {ShipStat::Speed, {"ship_stat_speed", "speed"}},
        {ShipStat::Range, {"ship_stat_range", "range"}},
        {ShipStat::Reload, {"ship_stat_reload", "reload"}},
        {ShipStat::FalconetRange, {"ship_stat_falconet_range", "range"}},
        {ShipStat::FalconetReload, {"ship_stat_falconet_reload", "reload"}},
        {ShipStat::Mobility, {"ship_stat_mobility", "wheel"}},
    };
    const auto& [key, icon] = lines.at(stat);
    return StatRow(column, key, icon).value;
}

// The body shared by `Lay` and `LayForView`. A field that is set here exists in both variants; one
// that is set in a caller exists only there.
void LayShipStats(UITreeShipyardStats& stats, Node& panel) {
    const auto header = Row(panel).Gap(12).Height(56);
    stats.rankOfShip = Number(header).Tint(Colors::Gold);
    stats.nameOfShip = Heading(header).Named("ShipName").Left().FontSize(34).Flex();
    // Both stars start hidden, as nothing here tells yet whether the ship is a favourite.
    stats.favoriteButton = IconButton(header, "star_empty", 56).Hidden();
    stats.unFavoriteButton = IconButton(header, "star", 56).Hidden();

    const auto rating = Row(panel).Background("inset").Pad({Space::Normal, Space::Tight}).Gap(12);
    // Has no sprite until a ship, and with her a category, is set.
    stats.categoryOfShip = Icon(rating, {}, 44).Tint(Colors::Parchment);
    Label(rating, "ship_stat_power").Flex();
    Icon(rating, "swords", 32).Tint(Colors::Gold);
    stats.powerOfShip = Number(rating).Tint(Colors::Gold);

    stats.numberOfMainGuns = StatLine(panel, ShipStat::Guns);
    stats.numberOfSupportGuns = StatLine(panel, ShipStat::Falconets);
    stats.hullStrength = StatLine(panel, ShipStat::Hull);
    stats.dmg = StatLine(panel, ShipStat::Damage);
    stats.mainGunRange = StatLine(panel, ShipStat::Range);
    stats.speed = StatLine(panel, ShipStat::Speed);
    stats.mobility = StatLine(panel, ShipStat::Mobility);

    const auto action = Column(panel).Named("Action").Pad({0, Space::Tight, 0, 0});
    const auto buy = PriceButton(action, "ship_stats_buy", {.icon = "silver", .look = Look::Primary}).Hidden();
    stats.buyForMoneyButton = buy;
    stats.moneyIcon = buy.icon;
    stats.moneyPriceText = buy.price;
    stats.goToWorkshopButton = WorkshopButton(*action).Hidden();
    // Clears the alignment that each button carries for itself, which leaves their placing to the
    // column. It has to follow the last button, since it reaches only the children that exist by
    // now.
    for (Node* button : action->Children()) RectTransform::Of(*button).alignSelf.reset();

    const auto locked = Row(action).Background("inset").Height(84).Hidden();
    // The field takes the image of the row, not the lock's. The lock and the words are children of
    // that row, so they appear and vanish with it.
    stats.notAvailableImage = locked.With<Image>();
    Icon(locked, "lock", 40).Tint(Colors::Muted);
    Label(locked, "ship_stats_not_available").Tint(Colors::Muted);
}

void Lay(UITreeShipyardStats& stats, Node& root) {
    // The three ids are 0 for the tree, 1 for the view and 10 for the shipyard; a further panel
    // that binds these keys needs a number outside them.
    stats.UIId = TreePanel;
    const auto panel = SidePanel(root);
    // It stands over the tree's cards, which must not read through it.
    Skin(panel, "rounded").Stretch(2).Tint(Colors::Navy);
    LayShipStats(stats, *panel);
    stats.previewShipButton = Theme::Button(panel, "ship_stats_preview", {.icon = "spyglass", .small = true});
}

// Leaves `previewShipButton` unset, because the ship is already on view here. Code of the class
// that touches that button has to allow for its absence in this variant.
void LayForView(UITreeShipyardStats& stats, Node& root) {
    stats.UIId = ViewPanel;
    LayShipStats(stats, *SidePanel(root));
}

// Unlike the `Lay` functions, this one makes its own component and adds it to the panel's node. It
// sets no position either, so the panel's place is up to the parent.
UISimpleShipStats& AddSimpleShipStats(Node& parent) {
    const auto panel = Panel(parent).Width(PanelWidth).Gap(12);
    auto& stats = panel.With<UISimpleShipStats>();
    const auto header = [&](Color color) {
        const auto row = Row(panel).Gap(12);
        // The icon needs a statement of its own before the heading. As two arguments of the tuple
        // they could be made in either order, and the name might then stand before the icon.
        const Ref<Image> icon = Icon(row, {}, 44).Tint(color);
        return std::tuple(Ref<Node>(row), icon, Ref<Text>(Heading(row).Left().FontSize(34).Tint(color).Flex()));
    };
    std::tie(stats.headerAvailable, stats.shipClassIcon, stats.nameOfShip) = header(Colors::Parchment);
    std::tie(stats.headerUnavailable, stats.unavailableShipClassIcon, stats.unavailableShipName) =
        header(Colors::Muted);
    // Both headers are laid out whole, with fields of their own, so the panel switches between
    // them without changing any tint. The available one is shown at first.
    stats.headerUnavailable->SetActive(false);
    Divider(panel);
    stats.hullStrength = StatLine(*panel, ShipStat::Hull);
    stats.dmg = StatLine(*panel, ShipStat::Broadside);
    stats.mainCannonDistance = StatLine(*panel, ShipStat::Range);
    stats.speed = StatLine(*panel, ShipStat::Speed);
    stats.mobility = StatLine(*panel, ShipStat::Mobility);
    return stats;
}

void Lay(UIShipYardStats& stats, Node& root) {
    stats.UIId = ShipyardPanel;
    const auto panel = SidePanel(root);
    stats.backPanel = panel;
    stats.statAnimate = AddSlideIn(*panel);
    LayMainFigures(stats, *panel);
    const auto bonus = StatRow(panel, "ship_stats_premium_bonus", "silver").Hidden();
    // The row is kept for showing and hiding, its value apart for the text.
    stats.premPanel = bonus;
    stats.premBonusAmount = bonus.value;
    LayBuyButtons<Tapper>(stats, *panel);
    stats.upgradeButton = WorkshopButton<Tapper>(*panel).Hidden();
    stats.previewButton = Theme::Button<Tapper>(panel, "ship_stats_preview", {.icon = "spyglass", .small = true});
}

void Lay(UIShipStats& stats, Node& root) {
    const auto panel = SidePanel(root);
    LayMainFigures(stats, *panel);
    stats.mainCannonDistance = StatLine(*panel, ShipStat::Range);
    stats.mainCannonReload = StatLine(*panel, ShipStat::Reload);
    stats.supportCannonDistance = StatLine(*panel, ShipStat::FalconetRange);
    stats.supportCannonReload = StatLine(*panel, ShipStat::FalconetReload);
    // Stays visible, unlike on the other panels: this one shows the player's current ship, so
    // there is nothing to buy and no buy button beside it.
    stats.upgradeButton = WorkshopButton<Tapper>(*panel);
}

// Every button starts hidden here; `UIShipStatsShipView::UpdateButtonsState` decides which one
// appears.
void Lay(UIShipStatsShipView& stats, Node& root) {
    const auto panel = SidePanel(root);
    LayMainFigures(stats, *panel);
    LayBuyButtons<Platform::Button>(stats, *panel);
    stats.workshopButton = WorkshopButton(*panel).Hidden();
}

}  // namespace Quorvane
