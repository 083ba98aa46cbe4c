/*
 * Builds the node trees of the shipyard screen, its slots, its ship cards, the level-up window and
 * the money bar, and hands the widgets made to the fields of each component. The screen's Lay
 * makes the page first, then the top row, the shelves, the info window and the level-up window.
 * The money bar and the level-up window are laid out within that call, while slots and cards are
 * only named there as templates and have layouts of their own. Slots and cards hold the widgets
 * for several conditions at once, some of them hidden from the start.
 */
#include "ui/shipyard/NewShipYardSlot.h"
#include "ui/shipyard/NewShipyardLvlUp.h"
#include "ui/shipyard/NewUIShipYard.h"
#include "ui/shipyard/ShipInYard.h"
#include "ui/shipyard/UIMoneyNewShipyard.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

namespace {

// Four order slots fit whole beside the shelf's buttons on a 16:9 or a 4:3 screen, so that none shows cut in half.
constexpr Vec2 SlotSize{212, 212}, CardSize{220, 212};
// Equals the heights in SlotSize and CardSize and has to change with them: the shelf's line takes
// its minimum from here, the cells take theirs from those two.
constexpr float RowHeight = 212;

/// A titled panel holding a row that scrolls sideways, with room for buttons at its right.
struct ShelfParts {
    ScrollParts scroll;
    Ref<Node> buttons;
};

// `share` is the panel's flex weight: in the orders row the queue has 2 against the slipways' 1. A
// button column 300 wide is made for each shelf, so a caller with nothing to put there has to
// switch it off.
ShelfParts Shelf(Node& parent, std::string_view title, Sprite icon, float share = 1) {
    // The shelves share a screen taller than 16:9, and their cells grow with them, rather than leave it bare below.
    const auto panel = Panel(parent).Pad({Space::Normal, Space::Tight}).Gap(Space::Tight).Flex(share);
    const auto head = Row(panel).Gap(Space::Tight).Justify(Align::Start).Height(34);
    Icon(head, std::move(icon), 28).Tint(Colors::Brass);
    Label(head, title).Tint(Colors::Brass).FontSize(FontSizes::Caption);
    // The minimum keeps a whole cell visible, while the flex lets the line grow above 212 when
    // there is height to spare.
    const auto line = Row(panel).Gap(Space::Normal).MinHeight(RowHeight).Flex();
    const auto scroll = ScrollRow(line).Flex();
    // The floor passes this same gap to ShowWholeItems, so a change here has to be made there too,
    // or the whole-card width is reckoned wrongly.
    Made<Node>(*scroll.content).Gap(Space::Tight);
    const auto buttons = Column(line).Width(300).Justify(Align::Center).Gap(Space::Tight);
    return {scroll, buttons};
}

void LayTop(NewUIShipYard& screen, Node& content) {
    const auto top = Row(content).Named("Top").Gap(Space::Wide).Height(88);
    screen.topPanel = top;

    const auto level = Panel(top).Pad({Space::Normal, Space::Tight}).Gap(4).Width(520);
    const auto head = Row(level).Gap(Space::Tight).Justify(Align::Start);
    Icon(head, "hammer", 32).Tint(Colors::Brass);
    screen.workShopLevel = Heading(head).FontSize(FontSizes::Body).Left().Flex();
    const auto bar = ProgressBar(level, Colors::Experience, 30);
    screen.workshopProgressBar = bar.fill;
    screen.workshopExperience = bar.text;

    const auto wood = Purse(top, "wood");
    screen.woodCount = wood.text;
    Spacer(top);
    screen.goToInfo = Theme::Button(top, "shipyard_info", {.icon = "help"});
    screen.toBattle = PrimaryButton(top, "shipyard_to_battle", "swords").Width(320);
}

void LayRows(NewUIShipYard& screen, Node& content) {
    const auto rows = Column(content).Named("Rows").Gap(Space::Tight).Flex();
    screen.contentPanel = rows;

    // The few slipways and the waiting orders share a line, so that neither shelf stands half empty.
    const auto orders = Row(rows).Named("Orders").Gap(Space::Tight).Flex().StretchItems();
    const auto production = Shelf(*orders, "shipyard_production", "timer");
    screen.scrollBarActive = production.scroll;
    screen.parentForProductionSlots = production.scroll.content;
    const auto rent = PriceButton(production.buttons, "shipyard_rent_slot", {.icon = "gold"}).Fill();
    screen.moreProduction = rent;
    screen.moreProductionPrice = rent.price;
    // Both fields refer to the one icon on the rent button, so a change made through either shows
    // in the other.
    screen.moreProductionPriceType = screen.goldIcon = rent.icon;

    const auto queue = Shelf(*orders, "shipyard_queue", "anchor", 2);
    screen.scrollBarPassive = queue.scroll;
    screen.parentForQueueSlots = queue.scroll.content;
    const auto buy = PriceButton(queue.buttons, "shipyard_buy_slot", {.icon = "gold"}).Fill();
    screen.moreQueue = buy;
    screen.moreQueuePrice = buy.price;
    screen.moreQueuePriceType = buy.icon;
    screen.addWoodToQueueSlot = Theme::Button(queue.buttons, "shipyard_add_wood", {.icon = "wood"}).Fill();

    const auto floor = Shelf(*rows, "shipyard_floor", "ship_medium");
    screen.scrollAllShips = floor.scroll;
    // However wide the screen, the ships to build end on a whole card, so no locked card's level shows cut.
    ShowWholeItems(floor.scroll, CardSize.x, Space::Tight);
    screen.parentForAllShipsSlots = floor.scroll.content;
    // The floor sells nothing, so the button column that Shelf made stays empty and is switched
    // off.
    floor.buttons->SetActive(false);
}

// The window hangs from the root and not from the page's content, so it takes no room in the
// column of shelves. `Info` refers to the holder, so switching that one node shows or hides the
// whole window.
void LayInfo(NewUIShipYard& screen, Node& root) {
    const auto holder = Box(root, "Info");
    const auto window = Modal(holder, {.title = "shipyard_info_title", .width = 1000});
    screen.Info = holder;
    Body(window, "shipyard_info_text").Left();
    Body(window, "shipyard_info_slots").Left();
    screen.backButtonFromInfo = PrimaryButton(window, "shipyard_info_close").AlignSelf(Align::Center);
    holder.GetNode().SetActive(false);
}

}  // namespace

void Lay(NewUIShipYard& screen, Node& root) {
    // Only the templates' names are set here; no slot or card exists until one is made from them.
    screen.slot = {"NewShipYardSlot"};
    screen.allShipsSlot = {"ShipInYard"};
    const auto page = Screen(root, {.title = "shipyard_title"});
    screen.backButton = page.backButton;
    const auto money = Row(page.bar).Named("Money");
    // The component has to be attached before its own Lay runs, since that call dereferences
    // `screen.money` to fill its fields. The level-up window below follows the same order.
    screen.money = money.With<UIMoneyNewShipyard>();
    Lay(*screen.money, *money);

    const auto content = Made<Node>(*page.content).Gap(Space::Tight);
    LayTop(screen, *content);
    LayRows(screen, *content);
    LayInfo(screen, root);

    const auto popup = Box(root, "LevelUp");
    screen.lvlUpWindow = popup.With<NewShipyardLvlUp>();
    Lay(*screen.lvlUpWindow, *popup);
    // The holder is switched off only after its contents are laid out, so the window is complete
    // but out of sight until it is activated.
    popup.GetNode().SetActive(false);
}

// One cell serves a locked, empty, waiting, running or finished slot. The stripes, the level
// caption, the video button and the selection frame start hidden; the job column and its other
// buttons start visible, so whoever fills the slot has to hide what does not apply.
void Lay(NewShipYardSlot& slot, Node& root) {
    slot.woodImage = "wood";
    const auto cell = AsCard(root).Width(SlotSize.x).MinHeight(SlotSize.y).Pad(0);
    slot.background = HitArea(cell);
    slot.corners = Skin(cell, "outline").Tint(Colors::Brass.WithAlpha(0.5f)).GetNode();
    slot.patternImage = Skin(cell, "stripes").Tint(Colors::Brass.WithAlpha(0.25f)).Hidden().GetNode();
    slot.lvlCap = Label(cell).Named("LevelCap").Tint(Colors::Muted).At(Anchor::Center).Hidden();

    const auto ship = Column(cell).Named("Job").Stretch({Space::Tight, Space::Tight}).Gap(4);
    slot.activeShip = ship;
    const auto head = Row(ship).Gap(4).Height(36);
    slot.shipName = Label(head).FontSize(FontSizes::Caption).Bold().Flex();
    slot.info = IconButton(head, "info", 36);
    // The picture takes the height left over. Of a cell's 212, the head uses 36, the buttons 52
    // and the three gaps 12, which leaves 112 for the picture, the time line and the column's
    // insets.
    const auto picture = Box(ship, "Picture").Flex();
    slot.shipImage = Picture(picture).Stretch();
    slot.sparePartsCount = Number(picture).FontSize(FontSizes::Caption).Outlined().At(Anchor::TopRight, {-4, 0});
    slot.progressTime = Number(ship).FontSize(FontSizes::Caption).Tint(Colors::Parchment);

    // Take, waiting, place and skip all flex, so those that are shown share the width. The video
    // button keeps a fixed 52 to match the row's height.
    const auto actions = Row(ship).Gap(4).Height(52);
    slot.take = Theme::Button(actions, "shipyard_take", {.look = Look::Positive, .small = true}).Flex();
    const auto waiting = Theme::Button(actions, "shipyard_waiting", {.icon = "clock", .small = true}).Flex();
    // This button only tells that the job is waiting, so it never reacts to a press.
    waiting->SetInteractable(false);
    slot.inQueue = waiting;
    const auto place =
        PriceButton(actions, "shipyard_place", {.icon = "silver", .look = Look::Positive, .small = true});
    slot.set = place.Flex();
    slot.setPrice = place.price;
    const auto skip = PriceButton(actions, "shipyard_skip", {.icon = "gold", .small = true}).Flex();
    slot.progress = skip;
    slot.goldForSkipProgressTime = skip.price;
    slot.videoAd = IconButton(actions, "video", 52).Hidden();
    slot.selectedFrame = Skin(cell, "selection").Stretch(-4).Hidden().GetNode();
}

void Lay(ShipInYard& card, Node& root) {
    const auto face = AsCard(root).Width(CardSize.x).MinHeight(CardSize.y).Pad(0);
    card.background = Skin(face, "card");
    card.click = HitArea(face);
    // The insets keep the picture clear of the text: 44 above is the column's inset of 4 plus the
    // head's 40, and 40 below is 4 plus the foot's 36. A card 212 high leaves the picture 128.
    // Change these numbers together with the rows.
    card.shipImage = Picture(face).Stretch({Space::Tight, 44, Space::Tight, 40});

    const auto lines = Column(face).Stretch({Space::Tight, 4}).Gap(0);
    const auto head = Row(lines).Gap(4).Height(40);
    card.shipName = Label(head).FontSize(FontSizes::Caption).Bold().Outlined().Flex();
    card.infoButton = IconButton(head, "info", 36);
    Spacer(lines);
    const auto foot = Row(lines).Named("Parts").Gap(6).Height(36);
    Icon(foot, "spare_part", 32);
    card.shardCount = Number(foot).FontSize(FontSizes::Caption).Outlined();

    // The veil starts 44 down, below the head, so a locked ship keeps its name and info button in
    // view while the picture and the part count are covered.
    const auto locked = Column(face).Named("Locked").Stretch({3, 44, 3, 3}).Justify(Align::Center).Gap(4).Hidden();
    locked.Background("rounded").Tint(Colors::Night.WithAlpha(0.6f));
    Icon(locked, "lock", 56).Tint(Colors::Muted);
    card.deactivatedShipFrame = locked;
    card.neededLevelText = Label(locked).Centered().Tint(Colors::Parchment).Outlined();
    card.selectedShipFrame = Skin(face, "selection").Stretch(-4).Hidden().GetNode();
}

void Lay(NewShipyardLvlUp& popup, Node& root) {
    popup.uiRewardItemPrefab = {"UIRewardItem"};
    popup.rewardShipFromLvLUpPrefab = {"RewardShipFromLvLUp"};
    const auto window = Modal(root, {.title = "shipyard_level_up", .width = 1100});
    const auto level = Row(window).Gap(Space::Normal);
    Icon(level, "hammer", 56).Tint(Colors::Gold);
    popup.lvlNumber = Banner(level).Tint(Colors::Gold);
    Body(window, "shipyard_level_up_brings");
    // The grid is left empty here; it wraps its items after three columns.
    popup.itemsBox = Grid(window, {.columns = 3}).Named("Items").AlignSelf(Align::Center);
    popup.okButton = PrimaryButton(window, "shipyard_level_up_ok").AlignSelf(Align::Center).Width(320);
}

void Lay(UIMoneyNewShipyard& bar, Node& root) {
    const auto row = AsRow(root).Gap(Space::Tight);
    // The button sits on the row itself, so the whole bar is one press target and the plus at its
    // end is just a picture.
    bar._btn = row.With<Platform::Button>();
    bar._goldCount = Made<Text>(*Purse(row, "gold").text).Named("GoldCount");
    bar._silverCount = Made<Text>(*Purse(row, "silver").text).Named("SilverCount");
    // The field says ruby, but its purse carries the "point" icon and its node is named
    // PointCount.
    bar._rubyCount = Made<Text>(*Purse(row, "point").text).Named("PointCount");
    Icon(row, "plus", 40).Tint(Colors::Gold);
}

}  // namespace Quorvane
