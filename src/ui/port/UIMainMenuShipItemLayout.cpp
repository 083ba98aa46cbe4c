/*
 * Builds the node trees of two widgets and stores in their fields the parts that change later. The
 * first `Lay` makes a ship card: backs, glows, a picture, two rows of details and a lock. The
 * second makes the statistics panel, with two alternative headers, four figures and two
 * alternative footers. Most parts that depend on a ship's state start hidden, so whoever fills the
 * widget has to show those that apply.
 */
#include "ui/port/UIMainMenuShipItem.h"
#include "ui/shipyard/ShipStatLines.h"
#include "ui/shipyard/UITreeShipyardShipSlot.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

void Lay(UIMainMenuShipItem& card, Node& root) {
    // The size comes from the shipyard's tree slot, so a change there resizes this card too.
    const auto frame = Made<Node>(root).Size(UITreeShipyardShipSlot::Size.x, UITreeShipyardShipSlot::Size.y);
    const auto face = Box(frame, "Card").Stretch(10);
    card.itemToggle = AsCardToggle(*face);
    card.premiumExoticBack = Skin(face, "card_exotic").Hidden().GetNode();
    card.premiumPremiumBack = Skin(face, "card_premium").Hidden().GetNode();
    // This glow starts visible, unlike the two backs above and the progress glow below.
    card.backFrameAvailable = Skin(face, "glow").Tint(Colors::Experience.WithAlpha(0.25f)).GetNode();
    card.progressHighlight = Skin(face, "glow").Tint(Colors::Good.WithAlpha(0.3f)).Hidden().GetNode();
    card.shipImage = Picture(face).Stretch({8, 40, 8, 40});

    const auto lines = Column(face).Stretch({14, 6});
    const auto header = Row(lines).Gap(Space::Tight).Height(44);
    card.shipRankText = Number(header).FontSize(FontSizes::Caption).Outlined();
    card.nameOfShip = Label(header).FontSize(26).Bold().Outlined().Flex();
    card.shipClassImage = Icon(header, {}, 34);
    Spacer(lines);
    const auto footer = Row(lines).Gap(6).Height(44);
    card.nationFlag = Picture(footer).Size(48, 32);
    card.favoritedIcon = Icon(footer, "star", 32).Hidden();
    Spacer(footer);
    // `shardsPrice` is the whole plate, so showing it reveals the spare part icon and the number
    // together; the plus sign can still be switched on its own inside it.
    const auto parts = Plate(footer).Pad({10, 2}).Gap(6).Hidden();
    card.shardsPrice = parts;
    card.newShipIcon = Icon(parts, "plus", 26).Tint(Colors::Good);
    Icon(parts, "spare_part", 28);
    card.shardsPriceValueText = Number(parts).FontSize(FontSizes::Caption);

    // Only the two children are hidden, not the column, so the lock and the level text can be
    // shown separately.
    const auto lock = Column(face).Stretch().Justify(Align::Center).Gap(4);
    card.shipyardLockImage = Icon(lock, "lock", 56).Tint(Colors::Muted).Hidden();
    card.shipyardLockLevelText = Caption(lock).Tint(Colors::Muted).Outlined().Hidden();
}

void Lay(UIMainMenuShipStats& stats, Node& root) {
    const auto panel = Panel(root).At(Anchor::Right, {-Space::Edge, 0}).Width(460).Gap(12);
    // One builder serves both headers, so they differ only in colour. It wraps the row in a
    // builder again, which lets the caller hide it whole or add buttons to it.
    const auto header = [&](Color color) {
        const auto row = Row(panel).Gap(12).Height(56);
        const Ref<Image> icon = Icon(row, {}, 44).Tint(color);
        const Ref<Text> name = Heading(row).Left().FontSize(34).Tint(color).Flex();
        return std::tuple(Made<Node>(*row), icon, name);
    };
    const auto [available, classIcon, name] = header(Colors::Parchment);
    stats.headerAvailable = available;
    stats.shipClassIcon = classIcon;
    stats.nameOfShip = name;
    stats.favoriteButton = IconButton(available, "star_empty", 56).Hidden();
    stats.unFavoriteButton = IconButton(available, "star", 56).Hidden();
    const auto [unavailable, otherIcon, otherName] = header(Colors::Muted);
    stats.headerUnavailable = unavailable.Hidden();
    stats.unavailableShipClassIcon = otherIcon;
    stats.unavailableShipName = otherName;
    Divider(panel);
    stats.hullStrength = StatLine(*panel, ShipStat::Hull);
    stats.dmg = StatLine(*panel, ShipStat::Broadside);
    stats.speed = StatLine(*panel, ShipStat::Speed);
    stats.mainCannonDistance = StatLine(*panel, ShipStat::Range);
    const auto can = Row(panel).Background("inset").Pad(Space::Normal).Gap(Space::Tight).Hidden();
    Icon(can, "check", 36).Tint(Colors::Good);
    Label(can, "main_menu_stats_can_build").Tint(Colors::Good);
    stats.canBuildFooter = can;
    const auto cannot = Row(panel).Background("inset").Pad(Space::Normal).Gap(Space::Tight).Hidden();
    Icon(cannot, "lock", 36).Tint(Colors::Muted);
    // No text is given here because it depends on the ship's required level.
    stats.requiredShipyardLevelText = Label(cannot).Tint(Colors::Muted).Flex();
    stats.cannotBuildFooter = cannot;
}

}  // namespace Quorvane
