/*
 * Builds the node trees of three ship status displays and hands their widgets to the components
 * that drive them. The two status panels share LayStatusCard for name, speed and plan and
 * AddLayeredBar for their bars, while the hull and sail bars use AddHealthRow. Order of creation
 * matters: it sets which bar layer lies in front and which sector a line of tiles belongs to.
 */
#include "ui/battle_hud/HudKit.h"
#include "ui/battle_hud/UIHullSails.h"
#include "ui/battle_hud/status/UIPlayerShip.h"
#include "ui/battle_hud/status/UIPlayerShipOld.h"

namespace Quorvane {
namespace {

using namespace Theme;

constexpr float BarWidth = 384;
// A sector with more squads shows only the first six, since UIPlayerShip::Init pairs tiles and
// squads up to the shorter list.
constexpr int TilesPerSector = 6;

struct HealthRow {
    Made<Image> icon;
    Made<Node> well;
    Made<Image> trail, bar;
    Made<Text> text;
};

HealthRow AddHealthRow(Parent column, Sprite icon, float height, Color color) {
    const auto row = Row(column).Gap(10);
    const auto mark = Icon(row, std::move(icon), 36).Tint(Colors::Parchment);
    // Three units of well show around the bar: 384 + 6 is 390 wide, and the bar starts 3 from the
    // left.
    const auto well = Box(row, "Well").Background("inset").Size(BarWidth + 6, height + 6);
    const auto bar = [&](Color tint) {
        return Skin(well, "bar_fill").Size(BarWidth, height).At(Anchor::Left, {3, 0}).Tint(tint);
    };
    // Braces evaluate left to right, so the trail is made before the bar and lies behind it. The
    // figure gets 31.2 for a height of 38 and 24.8 for 22.
    return {mark, well, bar(Colors::Enemy.Scaled(0.7f)), bar(color), Hud::Figure(well, 16 + height * 0.4f)};
}

/// The layers of a status panel's bar, from the back.
template <class Bar>
Bar& AddLayeredBar(Parent column, Color color) {
    const auto well = Box(column, "Health").Background("inset").Height(20);
    Bar& bar = well.With<Bar>();
    bar.repair = Hud::Fill(well, Colors::Good.WithAlpha(0.5f)).Stretch(3);
    bar.damage = Hud::Fill(well, Colors::Enemy).Stretch(3);
    bar.health = Hud::Fill(well, color).Stretch(3);
    return bar;
}

struct StatusCard {
    Made<Text> name, speed;
    Made<Image> plan;
};

StatusCard LayStatusCard(Node& root) {
    AsColumn(root).Background("plate").Pad(Space::Normal).Gap(Space::Tight).Width(300).At(Anchor::Center);
    const auto name = Heading(root).FontSize(FontSizes::Body).WithoutMarkup();
    const auto speed = Amount(root, "speed", 32);
    const auto plan = Icon(Box(root).Height(170), "hud_ship_plan", 110).At(Anchor::Center).Tint(Colors::Parchment);
    return {name, *speed.text, plan};
}

void AddSquadTiles(Parent sectors, Vec2 side) {
    // A side with x = 0 gets a row, the others a column. Side (0, 1) puts it at (0, 68), and (-1,
    // 0) at (-36, 0).
    const auto line = (side.x == 0 ? Row(sectors) : Column(sectors)).Gap(3).At(Anchor::Center, side * Vec2(36, 68));
    for (int i = 0; i < TilesPerSector; ++i) {
        const auto box = Box(line, "Squad").Size(14, 14);
        auto& tile = box.With<UIPlayerSquad>();
        tile.image = Hud::Fill(box, Colors::Good);
        tile.firing = Colors::Enemy;
        tile.loading = Colors::Warning;
        tile.ready = Colors::Good;
    }
}

}  // namespace

void Lay(UIHullSails& bars, Node& root) {
    const auto plate = Column(root).Named("Bars").Background("plate").Width(Hud::HealthWidth).Pad({10, 10}).Gap(4);
    plate.At(Anchor::Bottom, {0, 24});
    const HealthRow hull = AddHealthRow(plate, "hull", 38, Colors::Hull);
    const HealthRow sails = AddHealthRow(plate, "sail", 22, Colors::Sails);
    bars.imageHull = hull.bar;
    bars.imageHullTweak = hull.trail;
    bars.textHull = hull.text.Named("HullHealth");
    bars.imageSails = sails.bar;
    bars.imageSailsTweak = sails.trail;
    bars.textSails = sails.text.Named("SailHealth");

    bars.hullFull = Colors::Hull;
    bars.sailsFull = Colors::Experience;
    bars.hullMiddle = bars.sailsMiddle = Colors::Warning;
    bars.hullLow = bars.sailsLow = Colors::Bad;
    bars.tweenTime = 0.7f;
    bars.tweenDelay = 0.6f;

    const auto frame = Skin(hull.well, "outline").Tint(Colors::Bad);
    const auto icon = Skin(hull.icon, "hull").Tint(Colors::Bad);
    bars.flashHull = frame;
    bars.flashHullIcon = icon;
    bars.flashAnimation = root.Add<Timeline>();
    bars.flashAnimation->clip = {.seconds = 0.6f, .loop = true, .pose = [frame, icon](float t) {
                                     // The alpha is 1 at t = 0, 0 at 0.5 and 1 again at 1, so the
                                     // loop joins without a jump.
                                     for (const auto& image : {frame, icon}) image->SetAlpha(std::abs(1 - 2 * t));
                                 }};
}

void Lay(UIPlayerShip& panel, Node& root) {
    const StatusCard card = LayStatusCard(root);
    panel.textName = card.name;
    panel.textSpeed = card.speed;
    panel.boxShip = card.plan.GetRect();
    // Below the plan, so the tiles turn with it when the panel sets the angle of boxShip.
    panel.boxSectors = Box(card.plan, "Sectors");
    // UIPlayerShip matches these lines to the weapon's sectors by index, so a new order here would
    // show guns on the wrong side.
    for (const Vec2& side : {Vec2(0, 1), Vec2(0, -1), Vec2(-1, 0), Vec2(1, 0)}) AddSquadTiles(panel.boxSectors, side);
    panel.hulls = AddLayeredBar<UIPlayerHealth>(root, Colors::Hull);
    panel.sails = AddLayeredBar<UIPlayerHealth>(root, Colors::Sails);
}

void Lay(UIPlayerShipOld& panel, Node& root) {
    const StatusCard card = LayStatusCard(root);
    panel.playerName = card.name;
    panel.speed = card.speed;
    panel.shipAnchor = card.plan.GetRect();
    panel.hullHealth = AddLayeredBar<UIHealthBarOld>(root, Colors::Hull);
    panel.sailsHealth = AddLayeredBar<UIHealthBarOld>(root, Colors::Sails);
}

}  // namespace Quorvane
