/*
 * Builds the widget trees of the ship indicators, the gun sight, the scope and the zoom rim. A
 * ship's bars and captions can live in two separate trees, which line up only because both are
 * placed with the same constants and helpers. The followers share one frame: a canvas group on the
 * root and an inner box that holds the visible parts.
 */
#include "ui/battle_hud/HudKit.h"
#include "ui/battle_hud/UIIndicators.h"
#include "ui/battle_hud/UIScope.h"
#include "ui/battle_hud/UIZoom.h"

namespace Quorvane {
namespace {

using namespace Theme;

constexpr float BarsWidth = 92;
constexpr float BarsHeight = 21;
/// Between the masthead and the lowest thing above it.
constexpr float Clearance = 16;
constexpr float ScopeSize = 84;

// Returns the inner box, and callers add their widgets to that, so that they move with
// `follower.box` while the canvas group on the root fades them together.
Made<Node> LayFollower(ShipFollower& follower, Node& root) {
    follower.canvasGroup = Hud::AsPoint(root).With<CanvasGroup>();
    const auto box = Box(root);
    follower.box = box;
    return box;
}

Made<Node> AddHealthBox(Parent parent) {
    const auto box = Box(parent, "Health").Size(BarsWidth, BarsHeight).At(Anchor::Bottom, {0, Clearance});
    Wash(box, Colors::Night.WithAlpha(0.8f));
    return box;
}

Made<Image> AddHullBar(Parent healthBox) {
    // In a box 21 high, insets of 2 and 9 leave the hull 10, and the sails' 14 and 2 leave them 5,
    // with a gap of 2 between. A change of `BarsHeight` needs new insets: at 25 the hull would
    // reach 16 and overlap the sails, which begin at 14.
    return Hud::Fill(healthBox, Colors::White).Stretch({2, 2, 2, 9});
}

Made<Image> AddSailsBar(Parent healthBox) {
    return Hud::Fill(healthBox, Colors::Sails).Stretch({2, 14, 2, 2});
}

Made<Node> AddCaptions(Parent parent) {
    // The offset is 16 + 21 = 37, the upper edge of the health box, so captions stand right above
    // the bars even when these belong to another tree.
    return Column(parent).Gap(-4).AlignItems(Align::Center).At(Anchor::Bottom, {0, Clearance + BarsHeight});
}

Made<Text> AddName(Parent captions, float size) {
    // Names appear as typed: tags in one are not read as formatting, and the width limit keeps a
    // long one from spreading over its neighbours.
    return Hud::Figure(captions, size).WithoutMarkup().MaxWidth(320);
}

}  // namespace

void Lay(UIIndicators& layer, Node& root) {
    layer.shipsIndicators = Box(root, "Indicators");
    layer.shipsImages = Box(root, "Images");
    layer.shipsTexts = Box(root, "Texts");
}

void Lay(UIShipIndicatorImages& indicator, Node& root) {
    const auto box = LayFollower(indicator, root);
    const auto health = AddHealthBox(box);
    indicator.healthBox = health;
    // Each trail is added before its bar, so the bar covers it and the trail shows only where it
    // is still the longer of the two.
    indicator.imageHullTweak = AddHullBar(health);
    indicator.imageHulls = AddHullBar(health);
    indicator.imageSailsTweak = AddSailsBar(health);
    indicator.imageSails = AddSailsBar(health);
    indicator.imageMarker = Icon(box, "hud_pointer", 20).At(Anchor::Bottom, {0, -4}).Tint(Colors::Enemy);
    // Stands 20 beyond the left end of the bars: -92 / 2 - 20 = -66.
    indicator.iconType = Icon(box, {}, 30).At(Anchor::Bottom, {-BarsWidth / 2 - 20, Clearance - 4}).Hidden();
}

void Lay(UIShipIndicatorTexts& indicator, Node& root) {
    const auto box = LayFollower(indicator, root);
    const auto captions = AddCaptions(box);
    indicator.textShip = AddName(captions, 23).Hidden();
    indicator.textName = AddName(captions, 26);
    // No wider than the space between ships that start side by side, so that neighbours' distances do not overlap.
    const auto line = Row(captions).Gap(0);
    const auto badge = Icon(line, "circle", 30).Tint(Colors::Night.WithAlpha(0.75f));
    indicator.classIcon = Picture(badge).Stretch(4);
    indicator.textDistance = Hud::Figure(line, 19);

    const auto lock = Box(box, "Targeting").Size(220, 220).At(Anchor::Center);
    indicator.wrapper = lock;
    indicator.sightImage = Picture(lock, "target").Stretch(30).Tint(Colors::Enemy);
    indicator.targetingImage = Hud::Radial(lock, "ring", Colors::Gold);
    indicator.textTargeting = Hud::Figure(lock, 64).At(Anchor::Bottom, {0, -84});
}

void Lay(UIShipIndicator& indicator, Node& root) {
    const auto box = LayFollower(indicator, root);
    const auto health = AddHealthBox(box);
    indicator.imageHulls = AddHullBar(health);
    indicator.imageSails = AddSailsBar(health);
    const auto captions = AddCaptions(box);
    indicator.iconType = Icon(captions, {}, 32);
    indicator.textShip = AddName(captions, 23);
    indicator.textName = AddName(captions, 26);
    indicator.textDistance = Hud::Figure(captions, 22);
}

void Lay(UIShipSight& sight, Node& root) {
    // At 84 - 16 = 68 the sight fits inside the scope's ring, which is `ScopeSize` across.
    const auto box = Box(Hud::AsPoint(root), "Sight").Size(ScopeSize - 16, ScopeSize - 16).At(Anchor::Center);
    sight.box = box;
    sight.greenColor = Colors::Good;
    sight.whiteSight = Picture(box, "hud_sight");
    // The same picture in the same place as the white sight, so that swapping the two looks like a
    // change of colour.
    sight.greenSight = Picture(box, "hud_sight").Tint(sight.greenColor).Hidden();
    sight.cannonsAmountText = Hud::Figure(box, 28).At(Anchor::Center, {ScopeSize / 2 + 20, 0});
}

void Lay(UIScope& scope, Node& root) {
    scope.sectors = Box(root, "Squads").Size(ScopeSize, ScopeSize).At(Anchor::Center);
    Skin(scope.sectors, "ring").Tint(Colors::Night.WithAlpha(0.35f));
}

void Lay(UIScopeSquad& wedge, Node& root) {
    Made<Node>(root).Stretch();
    wedge.fill = Hud::Radial(root, "ring", Colors::White);
    // The dividers are added after the fill so that they are drawn over it.
    wedge.div0 = Hud::Radial(root, "ring", Colors::Night);
    wedge.div1 = Hud::Radial(root, "ring", Colors::Night);
    wedge.ready = Colors::Gold.WithAlpha(0.85f);
    wedge.fire = Colors::Enemy;
    wedge.load = Colors::Muted;
}

void Lay(UIZoom&, Node& root) {
    Skin(root, "hud_spyglass_rim")->cover = true;
}

}  // namespace Quorvane
