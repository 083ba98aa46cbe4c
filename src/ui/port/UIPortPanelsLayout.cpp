/*
 * Builds the widgets of the port's header, its level, morale and shard panels, and stores the ones
 * that change in the fields of their views. Nothing here reads game data: values, rank icons and
 * prices are left empty, while fixed captions get their text key at once. The two money views
 * share one layout, and the small morale functions lay a single mark or label on a root of its
 * own.
 */
#include "ui/framework/widgets/Tapper.h"
#include "ui/framework/widgets/UIProgressBarMove.h"
#include "ui/port/UIMainMenuShards.h"
#include "ui/port/UIMoney.h"
#include "ui/port/UIMoneyMain.h"
#include "ui/port/UINewLevel.h"
#include "ui/port/UIPlayerHeader.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

namespace {

/// The three purses on the right of the header, which open the bank as one button.
void LayPurses(UIMoney& money, Node& root) {
    const auto purses = Row(root).Named("Purses").At(Anchor::TopRight, {-Space::Edge, -18}).Gap(Space::Tight);
    // The button sits on the row, so the three amounts and the plus sign form one tap area.
    money._btn = purses.With<Platform::Button>();
    // The amount inside a purse is wrapped again only to give its node a name; the stored
    // reference is still the purse's own text.
    money._goldCount = Made<Text>(*Purse(purses, "gold").text).Named("GoldCount");
    money._silverCount = Made<Text>(*Purse(purses, "silver").text).Named("SilverCount");
    money._rubyCount = Made<Text>(*Purse(purses, "point").text).Named("PointCount");
    Icon(purses, "plus", 40).Tint(Colors::Gold);
}

}  // namespace

void Lay(UIMoney& money, Node& root) {
    LayPurses(money, root);
}

void Lay(UIMoneyMain& money, Node& root) {
    LayPurses(money, root);
}

void Lay(UIPlayerHeader& header, Node& root) {
    const auto card = Row(root).Named("Player").At(Anchor::TopLeft, {Space::Edge, -10}).Gap(Space::Normal);
    // The whole card takes the tap, not just the icon or the name.
    header.showProfile = card.With<Tapper>();
    header.rankicon = Icon(card, {}, 84);
    const auto lines = Column(card).Width(340).Gap(2);
    // A name is free text, so tags in it are shown as written instead of styling the header.
    header.playerName = Heading(lines).Left().FontSize(34).WithoutMarkup();
    const auto level = Row(lines).Gap(Space::Tight);
    header.rank = Label(level).Tint(Colors::Gold).FontSize(FontSizes::Caption);
    // Takes up the free width between the two, which pushes the experience to the right end of the
    // line.
    Spacer(level);
    header.experience = Number(level).FontSize(FontSizes::Caption).Tint(Colors::Muted);
    header.progressBar = AddSlidingBar(*lines, Colors::Experience, 14);
}

void Lay(UINewLevel& popup, Node& root) {
    const auto window = Modal(root, {.title = "new_level_title", .width = 760});
    // The fixed box lets the rays and the icon share one place in the window's flow; the 170 icon
    // leaves 25 of the rays around it on each side.
    const auto rank = Box(window, "Rank").Size(220, 220);
    Skin(rank, "rays").Tint(Colors::Gold.WithAlpha(0.35f));
    popup.imageLevel = Icon(rank, {}, 170).At(Anchor::Center);
    const auto level = Row(window).Gap(Space::Tight);
    Heading(level, "main_header_level").Tint(Colors::Muted);
    popup.textLevel = Title(level).Tint(Colors::Gold);
    Body(window, "new_level_reward").Tint(Colors::Muted);
    const auto rewards = Row(window).Gap(Space::Normal);
    // Hands back the whole tile as well as its amount, so that a reward can be hidden together
    // with its icon.
    const auto tile = [&](Sprite icon, Ref<Node>& box, Ref<Text>& text) {
        const auto reward = RewardTile(rewards, std::move(icon));
        box = reward;
        text = reward.text;
    };
    tile("gold", popup.boxGold, popup.textGold);
    tile("silver", popup.boxSilver, popup.textSilver);
    tile("point", popup.boxPoint, popup.textPoint);
    popup.close = PrimaryButton(window, "new_level_close").Width(360);
}

void Lay(UIMainStats& bar, Node& root) {
    const auto plate = Plate(root).At(Anchor::TopLeft, {Space::Edge, -HeaderHeight - Space::Normal}).Pad(Space::Tight);
    plate.Gap(Space::Normal);
    bar.MoralePopUp = plate.With<Platform::Button>();
    Icon(plate, "heart", 40).Tint(Colors::Enemy);
    const auto track = ProgressBar(plate, Colors::Good, 24).Width(420);
    // The view gets two parts of one bar: the fill, which shows the value, and the rectangle of
    // the full 420 wide track, against which positions along the bar can be measured.
    bar.moraleBar = track.fill;
    bar.OuterRect = track.GetRect();
    bar.moralePercentage = Number(plate).Tint(Colors::Good);
    bar.ScalePrefab = {"UIMainStatsMark"};
    bar.TextPrefab = {"UIMainStatsLabel"};
}

void Lay(UIMoralePopUP&, Node& root) {
    const auto window = Modal(root, {.title = "morale_title", .width = 760});
    Body(window, "morale_text");
}

/// A step mark of the morale bar, and its label.
void LayMoraleMark(Node& root) {
    // Placed by its anchored position from the bar's left edge.
    Made<Node>(root).At(Anchor::Left).Size(3, 30);
    // The mark is 30 high against the track's 24, so centred on it, it stands out by 3 above and
    // below.
    Wash(root, Colors::Parchment.WithAlpha(0.7f));
}

void LayMoraleLabel(Node& root) {
    Made<Node>(root).At(Anchor::Bottom).Size(90, 28);
    Caption(root).Stretch().FontSize(20).Tint(Colors::Parchment);
}

void Lay(UIMainMenuShards& panel, Node& root) {
    const auto card = Panel(root).At(Anchor::Center).Width(520).Gap(Space::Normal);
    const auto owned = Column(card).Gap(Space::Tight);
    panel._ownedGroup = owned;
    panel._upgradeButton =
        Theme::Button(owned, "ship_stats_workshop", {.icon = "hammer", .look = Look::Positive}).Fill();
    const auto building = Column(card).Gap(Space::Tight);
    // The progress group lies inside this one: hiding the building group hides the bar and both
    // buttons, while hiding the progress group alone leaves the buttons.
    panel._buildingGroup = building;
    const auto progress = Column(building).Gap(Space::Tight);
    panel._progressGroup = progress;
    const auto line = Row(progress).Gap(Space::Tight);
    Icon(line, "spare_part", 40);
    Label(line, "main_menu_shards_gathered").Flex();
    panel._progressValueText = Number(line).Tint(Colors::Gold);
    panel._progressBar = AddSlidingBar(*progress, Colors::Good, 20);
    const auto buttons = Row(building).Gap(Space::Normal);
    panel._takeButton = Theme::Button(buttons, "main_menu_shards_take", {.icon = "anchor"}).Flex();
    const auto instant = PriceButton(buttons, "main_menu_shards_now", {.icon = "gold", .look = Look::Primary});
    panel._instantBuyButton = instant;
    // The price is a text inside the button, kept apart so that it can change without touching the
    // caption.
    panel._instantPriceText = instant.price;
}

}  // namespace Quorvane
