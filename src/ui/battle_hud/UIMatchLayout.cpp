/*
 * Builds the widget trees of the team bar, the corner buttons, the chart and a chart marker, and
 * stores the parts that change later in the fields of the panel they belong to. The small helpers
 * make the pieces that both sides share, so the two line-ups and the two counts differ in
 * alignment and colour alone. Nothing here reads the battle: icons start hidden and numbers start
 * at zero until other code fills them.
 */
#include "ui/battle_hud/HudKit.h"
#include "ui/battle_hud/IndicatorController.h"
#include "ui/battle_hud/UIMatch.h"
#include "ui/battle_hud/UIMiniMap.h"
#include "ui/battle_hud/UIMiniShip.h"

namespace Quorvane {
namespace {

using namespace Theme;

constexpr int TeamSize = 5;
constexpr float IconSize = 46;
constexpr float ChartSize = 264;
constexpr float Margin = 20;

// The row has a fixed width of 5 * (46 + 4) = 250, so the bar does not shift as hidden slots
// appear. `from` decides which end the icons gather at: the left side uses End and the right side
// Start, so both grow outward from the middle.
Made<Node> AddLineUp(Parent parent, Align from) {
    const auto row = Row(parent).Named("LineUp").Gap(4).Width(TeamSize * (IconSize + 4)).Justify(from);
    for (int i = 0; i < TeamSize; ++i) {
        const auto slot = Box(row, "Ship").Size(IconSize, IconSize).Hidden();
        // The place in this list is the category's number, which `UIMatchShip::Init` uses to
        // choose the picture. The fourth category shares the medium picture but still needs its
        // own entry.
        for (const char* mark : {"ship_light", "ship_medium", "ship_heavy", "ship_medium"}) {
            slot.With<UIMatchShip>().types.emplace_back(Picture(slot, mark));
        }
    }
    return row;
}

Made<Text> AddTeamCount(Parent parent, Color color) {
    return Number(parent, "0").FontSize(44).Width(44).Tint(color);
}

Ref<Text> AddScore(Parent parent, Sprite icon, std::string name) {
    const auto amount = Amount(parent, std::move(icon), 38).Named(std::move(name));
    amount.icon->SetColor(Colors::Brass);
    return amount.text;
}

}  // namespace

IndicatorController& AddTeamSlots(Node& parent) {
    const auto row = Row(parent).Named("TeamSlots");
    auto& slots = row.With<IndicatorController>();
    slots.myTeam = AddLineUp(row, Align::End);
    slots.myTeamNumText = AddTeamCount(row, Colors::Ally);
    Icon(row, "swords", 48).Tint(Colors::Brass);
    slots.enemyTeamNumText = AddTeamCount(row, Colors::Enemy);
    slots.enemyTeam = AddLineUp(row, Align::Start);
    return slots;
}

void Lay(UIMatch& panel, Node& root) {
    const auto bar = Plate(root).Named("Teams").Height(68).Pad({18, 0}).Gap(10).At(Anchor::Top, {0, -Margin});
    panel.myTeam = AddLineUp(bar, Align::End);
    panel.textMyTeam = AddTeamCount(bar, Colors::Ally).Named("Allies");
    panel.textTime = Number(bar).Named("TimeLeft").FontSize(40).Width(120);
    panel.textEnemyTeam = AddTeamCount(bar, Colors::Enemy).Named("Enemies");
    panel.enemyTeam = AddLineUp(bar, Align::Start);

    // The extra 4 lines up the middles: the 68-unit bar hangs 20 down, so its middle is at 54, and
    // the 76-unit buttons hang 16 down, with their middle at 54 too.
    const auto corner = Row(root).Named("Corner").Gap(12).At(Anchor::TopRight, {-Margin, -Margin + 4});
    panel.networkRate = Icon(corner, "no_connection", 48).Tint(Colors::Bad).Hidden();
    const auto score = Plate(corner).Height(68).Pad({18, 0}).Gap(22);
    panel.kills = AddScore(score, "skull", "Kills");
    panel.damage = AddScore(score, "damage", "Damage");
    panel.stats = IconButton(corner, "ranking", 76);
    panel.menu = IconButton(corner, "menu", 76);
    Hud::ShowKey(panel.stats, "Tab").At(Anchor::Bottom, {0, -28});
    Hud::BindKey(*panel.stats, Key::Tab);
    // The back key reaches the panel by its own road.
    Hud::ShowKey(panel.menu, "Esc").At(Anchor::Bottom, {0, -28});
}

void Lay(UIMiniMap& chart, Node& root) {
    const auto frame = Box(root, "Chart").Size(ChartSize, ChartSize).At(Anchor::TopLeft, {Margin, -Margin});
    frame.Background("panel");
    const auto sheet = Box(frame, "Sheet").Stretch(6);
    sheet.With<Mask>();
    chart.mapImage = Skin(sheet, {}).Named("Map");
    chart.minishipParent = Box(sheet, "Ships");
    chart.selfMinishipParent = Box(sheet, "OwnShip");
}

void Lay(UIMiniShip& marker, Node& root) {
    marker.imageShip = Icon(Hud::AsPoint(root), {}, 30).At(Anchor::Center);
    // Indexed by category like the line-up's pictures, so the two lists must keep the same order.
    marker.shipTypes = {"hud_marker_light", "hud_marker_medium", "hud_marker_heavy", "hud_marker_medium"};
    marker.deadPic = "close";
    marker.myShip = Colors::White;
    marker.teamShip = Colors::Ally;
    marker.enemyShip = Colors::Enemy;
}

}  // namespace Quorvane
