/*
 * Builds the screens shown once the player's ship is sunk: the killer's card with the countdown,
 * the skip button, and the spectator's key hints. The Lay functions create empty icons, texts and
 * bars and store references to them in the screen, which leaves the data to be filled in later.
 * The spectator's layout is fixed and stores nothing.
 */
#include "ui/battle_hud/UIDeath.h"
#include "ui/battle_hud/UISkipDeath.h"
#include "ui/battle_hud/UISpectator.h"
#include "ui/shipyard/ShipStatLines.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

namespace {

std::pair<Ref<Image>, Ref<Text>> Captain(Node& row, Color color) {
    const auto rank = Icon(row, {}, 52);
    // Markup is off so that a name containing tags appears as it is written, and the width limit
    // stops a long one from pushing the duel's row apart.
    return {rank, Heading(row).WithoutMarkup().Tint(color).MaxWidth(400)};
}

/// The bars of damage, range and reload under a gun's name.
std::tuple<Ref<Image>, Ref<Image>, Ref<Image>> GunBars(Node& parent, std::string_view key) {
    Caption(parent, key).Left();
    const auto bar = [&](Sprite icon) {
        const auto row = Row(parent).Gap(12);
        Icon(row, std::move(icon), 28).Tint(Colors::Brass);
        // Returns the fill and not the bar, since the fill is the part that shows the value.
        return ProgressBar(row, Colors::Gold, 18).Flex().fill;
    };
    // The braces matter: they guarantee evaluation from left to right, so the rows appear as
    // damage, range, reload. Function arguments, as in a call to make_tuple, would have no fixed
    // order.
    return {bar("damage"), bar("range"), bar("reload")};
}

void LayKillerShip(UIDeath& screen, Node& row) {
    const auto card = Card(row).Width(380);
    const auto header = Row(card).Gap(Space::Tight);
    screen.shipTypeNum = Number(header);
    screen.shipName = Label(header).Bold().Flex();
    screen.shipType = Icon(header, {}, 40).Tint(Colors::Enemy);
    screen.shipPic = Picture(card).Flex();
    screen.premium = Icon(card, "premium", 48).At(Anchor::BottomRight, {-14, 14});

    const auto figures = Inset(row).Width(400).Justify(Align::Center).Gap(Space::Normal);
    screen.guns = StatLine(*figures, ShipStat::Guns);
    screen.health = StatLine(*figures, ShipStat::Hull);
    screen.damage = StatLine(*figures, ShipStat::Broadside);
    screen.speed = StatLine(*figures, ShipStat::Speed);

    const auto bars = Inset(row).Width(300).Gap(6);
    // The six fills come in two groups of three, in the order GunBars returns them; swapping names
    // in a tie would put a value under the wrong icon.
    std::tie(screen.mainDamage, screen.mainRange, screen.mainReload) = GunBars(*bars, "ship_stat_guns");
    std::tie(screen.supportDamage, screen.supportRange, screen.supportReload) = GunBars(*bars, "ship_stat_falconets");
}

}  // namespace

void Lay(UIDeath& screen, Node& root) {
    const auto page = Column(root).At(Anchor::Bottom, {0, 60}).AlignItems(Align::Center);
    // Two titles share the top of the page, and only the first starts visible. Their nodes are
    // kept, not their texts, so they can be switched but their wording stays.
    screen.shipDestroyedText = Title(page, "death_ship_destroyed").Tint(Colors::Bad).Outlined().GetNode();
    screen.battleOverText = Title(page, "death_battle_over").Outlined().Hidden().GetNode();

    const auto card = Panel(page);
    screen.killerCard = card;
    const auto duel = Row(card);
    std::tie(screen.killerRank, screen.killerName) = Captain(*duel, Colors::Enemy);
    Label(duel, "death_sank").Tint(Colors::Muted);
    std::tie(screen.myRank, screen.myName) = Captain(*duel, Colors::Ally);
    LayKillerShip(screen, *Row(card).StretchItems());

    const auto foot = Row(page).Height(96).Gap(Space::Wide);
    // The countdown has its own plate, kept separately so that the dark backing can be hidden
    // along with the text.
    screen.blackBottom = Plate(foot).Pad({56, Space::Normal});
    screen.countDown = Heading(screen.blackBottom);
    // Only the text's key is stored here; the heading itself starts empty.
    screen.locKeyCountDown = "death_countdown";
    // Both buttons start hidden, and the row's fixed height of 96 keeps the page from jumping when
    // they appear.
    screen.spectate = Theme::Button(foot, "death_spectate", {.icon = "spyglass"}).Hidden();
    screen.results = PrimaryButton(foot, "death_results").Hidden();
}

void Lay(UISkipDeath& screen, Node& root) {
    screen.skip = Theme::Button(root, "death_skip", {.icon = "skip"}).At(Anchor::Bottom, {0, 60});
}

// On a desktop the buttons that fly the camera are keys, which the screen does not show: their keys are listed here.
void Lay(UISpectator&, Node& root) {
    const auto plate = Plate(root).At(Anchor::BottomLeft, {Space::Wide, Space::Wide}).Pad({Space::Wide, Space::Normal});
    const auto keys = Row(plate).Gap(Space::Tight);
    for (const char* key : {"W", "A", "S", "D"}) KeyHint(keys, key);
    Caption(keys, "spectator_fly").Tint(Colors::Muted);
    // An empty box serves as a spacer that sets the climbing keys apart from the flying ones.
    Box(keys).Width(Space::Normal);
    for (const char* key : {"Q", "E"}) KeyHint(keys, key);
    Caption(keys, "spectator_climb").Tint(Colors::Muted);
}

}  // namespace Quorvane
