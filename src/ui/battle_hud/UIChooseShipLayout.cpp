/*
 * Builds the widget trees of the ship choice screen and of a single ship card, and stores
 * references to the widgets that change later in the screen's and the card's fields. The screen
 * gets a heading at the top and a column at the bottom, where the statistics stand above a dock
 * with the scrolling cards and the battle button. Widgets for other states, such as the countdown
 * or a sunk ship, are built here too and start hidden.
 */
#include "platform/tween/Animator.h"
#include "ui/battle_hud/IndicatorController.h"
#include "ui/battle_hud/UIChooseShip.h"
#include "ui/battle_hud/UIChooseShipItem.h"
#include "ui/shipyard/UISimpleShipStats.h"
#include "ui/shipyard/UITreeShipyardShipSlot.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

namespace {

void LayHeading(UIChooseShip& screen, Node& root) {
    const auto top = Column(root).At(Anchor::Top, {0, -Space::Normal}).AlignItems(Align::Center).Gap(Space::Tight);
    screen.shipIndicators = AddTeamSlots(*Plate(top).Pad({Space::Wide, Space::Tight}));
    screen.chooseYourShipNote = Title(top, "choose_ship_title").Outlined().GetNode();
    // Both notes share the column, and this one starts hidden, so changing the message means
    // showing one and hiding the other.
    screen.countdownNote = Title(top, "choose_ship_sent").Outlined().Hidden().GetNode();
}

void LayBattleButton(UIChooseShip& screen, Node& dock) {
    const auto side = Column(dock).Width(380).Justify(Align::Center).Gap(Space::Tight).Fill();
    const auto ships = StatRow(side, "choose_ship_left", "anchor");
    screen.countOfAvalibleShips = ships.value;

    // The seconds stand by the clock's picture, apart from the count of ships above them.
    const auto clock = Row(side).Height(80).Gap(Space::Normal).Hidden();
    Icon(clock, "timer", 56).Tint(Colors::Muted);
    // The figure is hidden apart from its row, so the countdown appears only once both `countDown`
    // and `countDownRow` are shown.
    screen.countDown = Title(clock).Named("CountDown").FontSize(68).Hidden();
    screen.countDownRow = clock.GetNode();

    screen.battleButton = PrimaryButton(side, "choose_ship_battle", "swords").Height(104).Fill().Width(380);
    screen.Blinker = Skin(screen.battleButton, "selection").Stretch(-6).Hidden();
    // Alpha runs from 0 at the start to 1 at half a second and back to 0 at one second, so the
    // loop repeats without a jump.
    const auto blink = [frame = screen.Blinker](float t) { frame->SetAlpha(Math::PingPong(2 * t, 1)); };
    screen.Blinker->GetNode().Add<Animator>().AddState("Blink", {.seconds = 1, .loop = true, .pose = blink});
}

}  // namespace

void Lay(UIChooseShip& screen, Node& root) {
    // The dock's padding of 24 above and below uses 48 of the extra 62, which leaves 14 more than
    // a slot's height.
    constexpr float DockHeight = UITreeShipyardShipSlot::Size.y + 62;
    screen.cardTemplate = {"UITreeChooseShipSlot"};
    LayHeading(screen, root);

    const auto layers = Column(root).Stretch(Space::Edge).Justify(Align::End);
    screen.simpleShipStats = AddSimpleShipStats(*Row(layers).Justify(Align::Start));

    const auto dock = Row(layers).Background("panel").BlocksPointer().Pad({Space::Wide, 24}).Height(DockHeight);
    const auto cards = ScrollRow(dock.Gap(Space::Wide));
    screen.ShipsScrollContent = Made<Node>(*cards.content).Gap(0);
    screen.ShipsScrollContent->Add<ToggleGroup>();
    LayBattleButton(screen, *dock);
}

void Lay(UIChooseShipItem& item, Node& root) {
    const auto card = AsCard(root).Size(280, 220);
    item.background = card.With<Image>();
    item.thisShipFrame = card.With<Platform::Button>();
    item.classOfShip = {"ship_light", "ship_medium", "ship_heavy"};

    const auto header = Row(card).Gap(Space::Tight);
    item.rank = Number(header).FontSize(FontSizes::Caption);
    item.nameOfShip = Label(header).Flex();
    item.rankIcon = Icon(header, {}, 34);
    item.shipIcon = Picture(card).Flex();
    item.originCountryFlag = Picture(card).Size(48, 32).At(Anchor::BottomLeft, {14, 14});
    item.starIcon = Icon(card, "star", 36).At(Anchor::BottomRight, {-14, 14});
    item.activeShip = Skin(card, "selection").Hidden().GetNode();

    // Added after the card's other children so that the shade covers them; the skull is its child
    // and shows and hides with it.
    const auto sunk = Skin(card, "rounded").Tint(Colors::Shade).Hidden();
    Icon(sunk, "skull", 72).At(Anchor::Center);
    item.deathShip = sunk.GetNode();
}

}  // namespace Quorvane
