/*
 * Builds the score table and the two screens that frame it, one during the battle and one after
 * it. Each layout makes the nodes and stores references to them in the fields of its screen, which
 * fills them in later. The table has two mirrored sides with a fixed number of rows; the framing
 * screens leave its area free and put their titles and buttons in bands above and below.
 * `TableSize` ties the three together, so a change to it moves the bands too.
 */
#include "ui/battle_hud/HudKit.h"
#include "ui/battle_hud/UITable.h"
#include "ui/battle_hud/UITableBattle.h"
#include "ui/battle_hud/UITableReward.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

namespace {

constexpr int RowsPerSide = 5;
constexpr Vec2 TableSize{1800, 640};
// Shared by the captions and the rows. Both lines also use the same gap and side inset, which
// keeps the numbers under their captions.
constexpr float KillsWidth = 100, DamageWidth = 140;

/// The table lies over the screen that frames it. That has a band above it and one below, as wide as the table.
Made<Node> Band(Node& root, float side) {
    constexpr float Height = 170;
    // `side` is 1 for above and -1 for below. The centre lies (640 + 170) / 2 = 405 from the
    // middle, so the band's inner edge is at 405 - 85 = 320, just where the table ends.
    return Row(root).At(Anchor::Center, {0, side * (TableSize.y + Height) / 2}).Size(TableSize.x, Height);
}

void AddRow(Node& box, Color color) {
    const auto frame = Box(box, "Row").Background("inset").Height(82);
    auto& row = frame.With<UITableItem>();
    row.imageSelf = Skin(frame, "card_premium").Hidden();
    // Only the line starts hidden, not the frame around it, so a side with fewer than five players
    // still shows its empty slots. `player` refers to the whole line, and showing that one node
    // brings up all the columns.
    const auto line = Row(frame).Stretch({Space::Normal, 0}).Gap(12).Hidden();
    row.player = line;

    row.imageRank = Icon(line, {}, 46);
    row.textRank = Number(line).FontSize(FontSizes::Caption).Width(34);
    // Without this, tags in a player's name would be read as markup.
    row.textName = Label(line).Named("Name").WithoutMarkup().Bold().Flex().Width(200);
    // The skull shows only for a sunk ship, but its place is kept in every row, so that the columns stay in line.
    row.imageDead = Icon(Box(line, "Dead").Size(34, 34), "skull", 34).At(Anchor::Center).Tint(Colors::Bad);
    row.imageShip = Icon(line, {}, 38).Tint(color);
    row.textShip = Label(line).FontSize(FontSizes::Caption).Tint(Colors::Muted).Width(170);
    row.textKills = Number(line).Width(KillsWidth);
    row.textDamage = Number(line).Width(DamageWidth);
}

/// Answers the box of the rows, and the name of the side's best player.
std::pair<Ref<Node>, Ref<Text>> AddSide(Node& table, std::string name, std::string_view titleKey, Color color) {
    const auto panel =
        Panel(table).Named(std::move(name)).Flex().Width(TableSize.x / 3).Gap(Space::Tight).Pad({Space::Wide, 22});
    const auto header = Row(panel).Pad({Space::Normal, 0}).Gap(12).Height(60);
    Heading(header, titleKey).Left().Tint(color).Flex();
    Caption(header, "table_kills").Width(KillsWidth);
    Caption(header, "table_damage").Width(DamageWidth);

    const auto box = Column(panel).Gap(Space::Tight).Flex();
    for (int row = 0; row < RowsPerSide; ++row) AddRow(*box, color);

    const auto best = Row(panel).Named("Best").Gap(12).Height(60);
    Icon(best, "trophy", 44);
    Label(best, "table_best").Tint(Colors::Muted);
    return {box, Label(best).Named("Name").WithoutMarkup().Bold().Tint(Colors::Gold)};
}

}  // namespace

void Lay(UITable& table, Node& root) {
    const auto sides = Row(root).At(Anchor::Center).Size(TableSize.x, TableSize.y).Gap(Space::Wide).StretchItems();
    // `AddSide` answers the rows' box first and the best player's name second; the fields tied
    // here must keep that order.
    std::tie(table.boxTeam, table.teamBest) = AddSide(*sides, "OwnSide", "table_allies", Colors::Ally);
    std::tie(table.boxEnemy, table.enemyBest) = AddSide(*sides, "EnemySide", "table_enemies", Colors::Enemy);
}

void Lay(UITableBattle& window, Node& root) {
    // The whole wash is a button, so a press beside the other controls counts as well.
    window.stats = Wash(root, Colors::Shade.WithAlpha(0.8f)).With<Platform::Button>();
    window.stats->showsState = false;
    const auto above = Band(root, 1);
    Title(above, "table_title").Outlined();
    window.close = IconButton(above, "close").At(Anchor::Right);
    Hud::Shortcut(*window.close, "Tab");

    const auto own = Band(root, -1).Gap(Space::Wide);
    // Adds one plate to the lower band and answers its number, which reads 0 until the screen sets
    // it. The order of the calls is the order of the plates.
    const auto figure = [&](std::string_view key, Sprite icon) {
        const auto plate = Row(own).Background("panel").Pad({Space::Wide, Space::Normal}).Gap(Space::Normal);
        Icon(plate, std::move(icon)).Tint(Colors::Brass);
        Label(plate, key);
        return Number(plate, "0").Tint(Colors::Gold);
    };
    window.kills = figure("reward_kills", "skull");
    window.damage = figure("reward_damage", "cannon");
}

void Lay(UITableReward& screen, Node& root) {
    Wash(root, Colors::Shade).BlocksPointer();
    // The cast picks the overload for the headlines. Without it the call would choose this very
    // function again and never end.
    Lay(static_cast<OutcomeTitles&>(screen), *Band(root, 1));
    screen.toRewards = PrimaryButton(Band(root, -1), "table_to_rewards").Width(420);
}

}  // namespace Quorvane
