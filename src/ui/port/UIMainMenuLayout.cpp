/*
 * Builds the whole widget tree of the port's main screen and hands each part to the menu or to the
 * widget that runs it. Helpers lay the feature buttons, the materials, the strip of ships and the
 * side menu; Lay places the blocks and calls them. Positions matter for order: the side menu
 * tweens and the slides off the screen are computed from where the panels stand, so they come
 * after the placing. Blocks that start hidden are shown later by the code that owns their state.
 */
#include "ui/battle_hud/UIAbility.h"
#include "ui/framework/widgets/Tapper.h"
#include "ui/framework/widgets/TweenTool.h"
#include "ui/port/UIMainMenu.h"
#include "ui/port/UIMainMenuShipBuildingWidget.h"
#include "ui/port/UIMainMenuShipsPanel.h"
#include "ui/port/UIMainMenuTreeShipyardStats.h"
#include "ui/port/UIMainMenuWidgets.h"
#include "ui/shipyard/UITreeShipyardShipSlot.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

namespace {

// One ship card plus the padding above and below it. Lay also uses it to keep the ship's figures
// clear of the dock.
constexpr float DockHeight = UITreeShipyardShipSlot::Size.y + 2 * Space::Normal;
constexpr float StatsWidth = 460;
constexpr float SideMenuWidth = 380;
/// How far the panels travel to leave the screen.
constexpr float SlideAway = 700;

// Fast at first, then slower: 85% of the way is done at 60% of the time. For a slide of 700 over
// 0.3 seconds that is 595 units in the first 0.18.
const Curve SlideCurve = Curve::Linear({{0, 0}, {0.6f, 0.85f}, {1, 1}});

/// A round button over the scene with its name under it, and a small line for a countdown under that.
std::pair<Made<Node>, Ref<Platform::Button>> Feature(Node& parent, Sprite icon, std::string_view key) {
    // The slot is returned with the button, so that a caller can add lines under the button and
    // show or hide the feature as a whole. The key names the node and is also given to the button.
    const auto slot = Column(parent).Named(std::string(key)).Gap(0).AlignItems(Align::Center);
    const auto button = MenuButton(slot, std::move(icon), key);
    return {slot, Ref<Platform::Button>(*button)};
}

Ref<Text> CountdownLine(Node& slot) {
    return Number(slot).FontSize(26).Tint(Colors::Gold).Outlined();
}

void LayFeatures(UIMainMenu& menu, Node& column) {
    const auto top = Row(column).Gap(Space::Tight).AlignItems(Align::Start);

    const auto [daily, dailyButton] = Feature(*top, "calendar", "main_menu_daily");
    // The anchor is the whole slot, so hiding it takes the button, the badge and the countdown
    // away together.
    menu.DailyPanelAnchor = daily;
    menu._headerDailyButton = dailyButton;
    // CheckDailyCounter shows this badge while a gift can be taken, and the two lines below it
    // while the player waits.
    menu.dailyTakeRewardTxt = Badge(dailyButton, "main_menu_daily_take", Colors::Good).GetNode();
    menu.dailyWaitForRewardTxt = Caption(daily, "main_menu_daily_wait").FontSize(22).Outlined();
    menu.dailyCounter = CountdownLine(*daily);

    const auto [tournament, tournamentButton] = Feature(*top, "trophy", "main_menu_tournament");
    menu.torney = tournamentButton;
    menu.torneyTimeLeft = CountdownLine(*tournament);

    const auto [premium, buyButton] = Feature(*top, "premium", "main_menu_premium");
    menu.premiumBuyButton = buyButton;
    // The mark hangs on the buying button and so disappears with it once premium is active.
    menu.PremiumNotifier = Badge(buyButton, "main_menu_new").GetNode();
    // Stands in the same slot as the buying button; UpdatePremium shows one or the other. The
    // timer plate below is a separate child of the slot and is switched by itself.
    const auto active = Column(premium).Named("PremiumActive").Gap(2).AlignItems(Align::Center).Hidden();
    menu.premiumActiveButton = active;
    menu.PremiumButtonMain = MenuButton(active, "premium", "main_menu_premium_active");
    const auto bonuses = Plate(active).Pad({10, 0}).Gap(6).Height(34);
    Icon(bonuses, "silver", 24);
    menu.silverBonusPercent = Number(bonuses).FontSize(22).Tint(Colors::Good);
    Icon(bonuses, "experience", 24);
    menu.expBonusPercent = Number(bonuses).FontSize(22).Tint(Colors::Good);
    const auto premiumTimer = Plate(premium).Pad({12, 0}).Height(34).Hidden();
    menu.PremiumTimer = premiumTimer;
    menu.PremiumTimerText = Number(premiumTimer).FontSize(24).Tint(Colors::Gold);

    const auto [corsair, corsairButton] = Feature(*top, "scroll", "main_menu_corsair");
    // This is the feature button. The menu's own corsairButton is the side menu entry made in
    // LaySideMenu, and both open the same panel.
    menu.CorsairButtonMain = corsairButton;
    // Shown by CheckCorsairPatent only while the player waits for the next gold; the caption under
    // it carries either the countdown or the call to take the gold.
    const auto corsairTimer = Plate(corsair).Pad({12, 0}).Height(34).Hidden();
    menu.CorsairTimer = corsairTimer;
    menu.CorsairTimerText = Number(corsairTimer).FontSize(24).Tint(Colors::Gold);
    menu.corsairTxt = Caption(corsair).FontSize(22).Tint(Colors::Gold).Outlined().Width(150);

    const auto second = Row(column).Gap(Space::Tight).AlignItems(Align::Start);
    const auto [gold, goldButton] = Feature(*second, "video", "main_menu_free_gold");
    // The slot, not the button, is what the answer about the videos left shows or hides, so the
    // name goes with it.
    menu.freeGoldPanel = gold;
    menu.freeGold = goldButton;
    Icon(goldButton, "gold", 44).At(Anchor::TopRight, {0, 0});

    const auto [chest, chestButton] = Feature(*second, "bronze_chest", "main_menu_free_chest");
    // The widget sits on the slot and gets the button and the badge; the menu keeps a reference to
    // pass it the state of the chest.
    auto& freeChest = chest.With<UIMainMenuFreeChestWidget>();
    freeChest._openChestButton = chestButton;
    freeChest._freeTextPlace = Badge(chestButton, "main_menu_free", Colors::Good).GetNode();
    menu._freeChestWidget = freeChest;
}

void LayMaterials(UIMainMenu& menu, Node& column) {
    const auto card = Row(column).Named("Materials").Background("plate").Pad({Space::Normal, Space::Tight}).Gap(12);
    card.Width(560);
    auto& materials = card.With<UIMenuMaterialsButton>();
    card.With<Tapper>();
    // Four pictures lie on top of each other in one box, and only the first starts visible. The
    // widget holds all four, so it can change the picture without moving the text beside it.
    const auto pictures = Box(card).Size(72, 72);
    materials._repHullImage = Icon(pictures, "plank", 72).At(Anchor::Center);
    materials._repSailsImage = Icon(pictures, "sailcloth", 72).At(Anchor::Center).Hidden();
    materials._speedImage = Icon(pictures, "speedBuff", 72).At(Anchor::Center).Hidden();
    materials._bombsImage = Icon(pictures, "bomb", 72).At(Anchor::Center).Hidden();
    const auto lines = Column(card).Flex().Gap(0);
    materials._materialNameText = Label(lines).Bold().Tint(Colors::Gold);
    materials._materialDescText = Caption(lines).Left().FontSize(22);
    Icon(card, "shop", 44).Tint(Colors::Gold);
    menu._materialsButton = materials;

    const auto stocks = Row(column).Named("Stocks").Gap(Space::Normal);
    auto& consumables = stocks.With<UIMainMenuConsumablesWidget>();
    consumables._hulls = AddAbility<UIAbilityMain>(*stocks, "plank", 88);
    consumables._sails = AddAbility<UIAbilityMain>(*stocks, "sailcloth", 88);
    consumables._speed = AddAbility<UIAbilityMain>(*stocks, "speedBuff", 88);
    consumables._bombs = AddAbility<UIAbilityMain>(*stocks, "bomb", 88);
    menu._consumablesWidget = consumables;

    const auto building = Row(column).Named("ShipBuilding").Background("plate").Pad({Space::Normal, Space::Tight});
    building.Gap(12).Width(560);
    auto& status = building.With<UIMainMenuShipBuildingWidget>();
    // The button is the row itself, so a tap on the icon or the text counts as well.
    status.shipyardButton = building.With<Platform::Button>();
    Icon(building, "hammer", 44).Tint(Colors::Gold);
    status.statusText = Label(building).FontSize(24).Flex();
    // The badge is handed over in two parts, its image and its text, as the shop entries of the
    // side menu do.
    const auto badge = Badge(building);
    status.notifier = badge.With<Image>();
    status.notifierText = badge.text;
    menu._shipBuildingWidget = status;
}

void LayStrip(UIMainMenu& menu, Node& dock) {
    auto& ships = dock.GetOrAdd<UIMainMenuShipsPanel>();
    menu.shipsPanel = ships;
    ships._shipItemPrefab = {"UITreeShipyardShipSlot"};

    const auto tabs = Column(dock).Named("Tabs").Gap(Space::Tight).Width(230);
    // The group joins the three tabs made below; each gets a reference to it.
    tabs.With<ToggleGroup>();
    auto& panel = tabs.With<UIMainMenuTabPanel>();
    ships._tabsPanel = panel;
    // Makes one tab and gives its look both sets of pictures and colours, active and inactive. The
    // result goes into the panel's named fields, so the order of the calls sets only the order on
    // the screen.
    const auto tab = [&](std::string_view key, Sprite icon) {
        const auto toggle = Tab(tabs, key, std::move(icon)).Fill();
        auto& look = toggle.With<UIMainMenuTab>();
        look.tabToggle = toggle;
        look.tabToggleGroup = tabs.With<ToggleGroup>();
        look.targetGraphic = toggle.With<Image>();
        look.modeImages = {
            .tabActiveImage = "tab_on", .tabInactiveLeftImage = "inset", .tabInactiveRightImage = "inset"};
        look.colorableElement = toggle->label;
        look.modeColors = {.tabActiveColor = Colors::Gold, .tabInactiveColor = Colors::Parchment};
        return Ref<UIMainMenuTab>(look);
    };
    panel.tabs.Port = tab("main_menu_tab_port", "anchor");
    panel.tabs.Shop = tab("main_menu_tab_shop", "shop");
    panel.tabs.Favorites = tab("main_menu_tab_favorites", "favorite");

    // The plain strip, the featured layout and the note about no favorites all fill this one box.
    // Only the plain strip starts visible, so that they do not cover each other.
    const auto strips = Box(dock).Flex().Fill();
    const auto simple = ScrollRow(strips).Stretch();
    ships._simpleLayout = simple.GetNode();
    ships._scroll = simple;
    ships._shipsContainerGroup = Made<Node>(*simple.content).Gap(0);
    // The plain strip and the featured one each have a toggle group of their own on the container
    // of their cards.
    ships._shipsContainerGroup->Add<ToggleGroup>();

    const auto featured = Row(strips).Named("Featured").Stretch().Gap(Space::Normal).Hidden();
    ships._premiumLayout = featured;
    // Sized exactly as a ship card, since the featured card put into it is made from the same
    // template. That card is created here, once.
    const auto big = Box(featured, "FeaturedCard").Size(UITreeShipyardShipSlot::Size.x, UITreeShipyardShipSlot::Size.y);
    ships._premiumShipSlot =
        ObjectTemplate{"UITreeShipyardShipSlot"}.Instantiate(&*big).Require<UITreeShipyardShipSlot>();
    const auto rest = ScrollRow(featured).Flex().Fill();
    ships._premScroll = rest;
    ships._premShipsContainerGroup = Made<Node>(*rest.content).Gap(0);
    ships._premShipsContainerGroup->Add<ToggleGroup>();

    const auto none = Column(strips).Named("NoFavorites").Stretch().Justify(Align::Center).Hidden();
    Icon(none, "favorite", 64).Tint(Colors::Muted);
    Body(none, "main_menu_no_favorites").Tint(Colors::Muted);
    ships._noFavoritesPanel = none;

    const auto yard = Column(dock).Named("Shipyard").Width(220).Justify(Align::Center).Gap(Space::Normal);
    // Theme::Button is written in full because Button alone also names a widget type.
    ships._openTreeShipyardButton = Theme::Button(yard, "main_menu_ship_tree", {.icon = "anchor"}).Fill();
    menu.shipYard = Theme::Button(yard, "main_menu_shipyard", {.icon = "hammer"}).Fill();
}

/// The side menu slides in from the right edge and pushes the ship's figures out of its way.
void LaySideMenu(UIMainMenu& menu, Node& root, Made<Node> column, Made<Node> pushed) {
    auto& tweener = root.Add<TweenTool>();
    menu._tweener = tweener;
    const auto move = [](Node& node, Vec2 to) {
        TweenMotion motion;
        motion.MotionType = TweenMotionType::MoveTo;
        motion.TweenableObjects = {node};
        motion.DestinationV = {to.x, to.y, 0};
        motion.MotionTime = 0.25f;
        motion.MotionCurve = SlideCurve;
        return motion;
    };
    // Both places are read as the panels stand now, closed menu and figures at rest, so this has
    // to run after Lay has placed them.
    const float y = column.GetRect().AnchoredPosition().y;
    const Vec2 rest = pushed.GetRect().AnchoredPosition();
    // The action names are the strings that ToggleSideMenu and CloseSideMenu pass to the tweener.
    // The figures rest one edge from the screen's side, so a push of their width plus two edges
    // puts them fully outside.
    tweener.TweenActions.push_back({.ActionName = "ShowSideMenu",
                                    .ActionMotions = {move(*column, {-Space::Edge, y}),
                                                      move(*pushed, rest + Vec2(StatsWidth + 2 * Space::Edge, 0))}});
    // The column returns to the offset at which Lay first puts it, 380 + 80 = 460 units right of
    // its open place. The two must stay equal, or the menu would rest elsewhere after its first
    // closing.
    tweener.TweenActions.push_back(
        {.ActionName = "HideSideMenu",
         .ActionMotions = {move(*column, {-Space::Edge + SideMenuWidth + 80, y}), move(*pushed, rest)}});

    auto& widget = column.With<UIMainMenuSomeButtonsWidget>();
    menu._someButtonsWidget = widget;
    const auto entry = [&](Sprite icon, std::string_view key) {
        return Ref<Platform::Button>(Theme::Button(column, key, {.icon = std::move(icon), .small = true}).Fill());
    };
    // A shop entry with the mark that counts what waits there.
    const auto marked = [&](Ref<Platform::Button>& button, Ref<Image>& notifier, Ref<Platform::Text>& text, Sprite icon,
                            std::string_view key) {
        // The three references are fields of the widget, filled here so that each entry has its
        // button, its mark and the mark's text.
        button = entry(std::move(icon), key);
        const auto badge = Badge(button);
        notifier = badge.With<Image>();
        text = badge.text;
    };
    marked(widget.saleButton, widget.saleNotifier, widget.saleNotifierText, "gift", "main_menu_sale");
    marked(widget.chestButton, widget.chestNotifier, widget.chestNotifierText, "silver_chest", "main_menu_chests");
    marked(widget.consumablesButton, widget.consumablesNotifier, widget.consumablesNotifierText, "plank",
           "main_menu_consumables");
    marked(widget.shardButton, widget.shardNotifier, widget.shardNotifierText, "spare_part", "main_menu_shards");
    Divider(column);
    // These three go to the menu itself, not to the widget, because UIMainMenu binds them in
    // OnSpawn.
    menu.corsairButton = entry("scroll", "main_menu_corsair");
    menu._headerTournamentButton = entry("ranking", "main_menu_leaderboards");
    menu.feedbackButton = entry("mail", "main_menu_feedback");
}

}  // namespace

void Lay(UIMainMenu& menu, Node& root) {
    // Under the side menu, so that a tap outside it closes it.
    menu._backLargeButton = HitArea(root);

    const auto left = Column(root).Named("Left").At(Anchor::TopLeft, {Space::Edge, -HeaderHeight - Space::Normal});
    left.Gap(Space::Normal).AlignItems(Align::Start);
    LayFeatures(menu, *left);
    LayMaterials(menu, *left);

    // The ship's figures stand between the header and the bar of ship cards. On a wide screen there is less height
    // than they take, and they scale down rather than run under the bar and lose their lower edge.
    const auto room = Box(root, "RightRoom").Stretch({0, HeaderHeight + Space::Tight, 0, DockHeight + Space::Normal});
    const auto right = Column(room).Named("Right").At(Anchor::TopRight, {-Space::Edge, 0});
    right.Gap(Space::Tight).AlignItems(Align::End);
    right.GetRect().shrinkToFit = true;
    const auto corner = Row(right).Gap(Space::Tight);
    menu.settings = IconButton(corner, "settings", 72);
    menu._sideMenuButton = IconButton(corner, "menu", 72);
    const auto statsPanel = Panel(right).Width(StatsWidth).Gap(10);
    auto& stats = statsPanel.With<UIMainMenuTreeShipyardStats>();
    stats.UIId = 2;
    LayShipStats(stats, *statsPanel);
    menu._shipTreeStats = stats;

    // The column spans the screen to hold the dock at its lower edge, and only the dock is set to
    // block the pointer.
    const auto bottom = Column(root).Named("Bottom").Stretch().Justify(Align::End);
    const auto dock = Row(bottom).Named("Dock").Background("panel").BlocksPointer().Height(DockHeight);
    dock.Pad({Space::Wide, Space::Normal}).Gap(Space::Wide);
    LayStrip(menu, *dock);

    const auto side = Panel(root).Named("SideMenu").Width(SideMenuWidth).Gap(Space::Tight);
    // Starts closed, beyond the right edge, at the same offset that the HideSideMenu action ends
    // on.
    side.At(Anchor::TopRight, {-Space::Edge + SideMenuWidth + 80, -HeaderHeight - 88});
    LaySideMenu(menu, root, side, statsPanel);

    auto& slides = root.Add<UIMainMenuAnimatons>();
    slides._duration = 0.3f;
    slides._animationCurve = SlideCurve;
    // The target is an offset from the panel's present place, so a panel must be placed before it
    // is passed in.
    const auto away = [](Made<Node> panel, Vec2 by) {
        RectTransform& rect = panel.GetRect();
        return UIMainMenuPanelAnimationsHolder{rect, rect.AnchoredPosition() + by};
    };
    slides._leftPanels = {away(left, {-SlideAway, 0})};
    // The whole right column slides here, while the side menu pushes only the figures inside it.
    // The two motions thus work on different nodes and do not overwrite each other's positions.
    slides._rightPanels = {away(right, {SlideAway, 0})};
    slides._downPanels = {away(dock, {0, -SlideAway})};
    menu._mainMenuAnimatons = slides;
}

}  // namespace Quorvane
