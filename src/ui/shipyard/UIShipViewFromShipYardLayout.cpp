/*
 * Builds the widgets of the ship view in code and hands their references to the view, which works
 * with them through its public fields. Lay puts down the header bar and the page frame, then the
 * spare parts panel, then the offer window. Nothing here reacts to a tap or fills in a figure; the
 * layout only decides what exists, where it stands and what is visible at first.
 */
#include "ui/shipyard/UIShipViewFromShipYard.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

namespace {

// The view keeps the whole panel, so that one switch hides the bar and both buttons together. Of
// the bar it keeps the fill and the text apart, because the amount is shown both as a length and
// as words.
void LaySpareParts(UIShipViewFromShipYard& view, Node& root) {
    const auto panel = Panel(root).At(Anchor::BottomLeft, {Space::Edge, Space::Edge}).Width(720).Gap(Space::Normal);
    view.sparePartsPanel = panel;
    const auto head = Row(panel).Gap(Space::Tight).Justify(Align::Start);
    Icon(head, "spare_part", 40);
    Heading(head, "ship_view_parts").FontSize(FontSizes::Body).Left().Flex();
    const auto bar = ProgressBar(panel, Colors::Gold, 34);
    view.progressBarSpareParts = bar.fill;
    view.progressBarSparePartsText = bar.text;
    const auto buttons = Row(panel).Gap(Space::Normal);
    view.createSpareParts =
        Theme::Button(buttons, "ship_view_build", {.icon = "hammer", .look = Look::Positive}).Flex();
    view.buySpareParts = Theme::Button(buttons, "ship_view_buy_parts", {.icon = "gold"}).Flex();
}

void LayOffer(UIShipViewFromShipYard& view, Node& root) {
    const auto holder = Box(root, "Offer");
    view.buyAdditionalPartsPanel = holder;
    const auto window = Modal(holder, {.title = "ship_view_offer_title", .width = 900});
    const auto ship = Row(window).Gap(Space::Wide);
    // The picture and the name go into lists by appending, while the other fields are simply
    // overwritten. Lay should therefore run once for a view; a second run would leave two entries
    // in each list.
    view.shipSprite.emplace_back(Picture(ship).Size(360, 220));
    const auto about = Column(ship).Gap(Space::Tight).Flex();
    view.shipNameText.emplace_back(Heading(about).Left());
    Label(about, "ship_view_offer_brings").Tint(Colors::Muted);
    const auto count = Amount(about, "spare_part", 48).Justify(Align::Start);
    view.buyAdditionalPartsSoftPriceCount = count.text;

    const auto buttons = Row(window).Gap(Space::Normal);
    view.buttonCancel = Theme::Button(buttons, "ship_view_offer_cancel").Width(280);
    const auto buy = PriceButton(buttons, "ship_view_offer_buy", {.icon = "gold", .look = Look::Primary}).Width(360);
    view.buyAdditionalPartsSoft = buy;
    view.buyAdditionalPartsSoftPrice = buy.price;
    // The offer starts hidden. The switch is on the holder, the same node the view keeps as
    // buyAdditionalPartsPanel, so activating that node brings up the complete window.
    holder.GetNode().SetActive(false);
}

}  // namespace

void Lay(UIShipViewFromShipYard& view, Node& root) {
    // The port's header band is not shown here, yet the player's card and purses are: the inspection has a band of
    // its own under them, so that they do not stand on the sky and the hills over the title.
    HeaderBar(root);
    const auto page = Screen(root, {.title = "ship_view_title", .opaque = false, .belowHeader = true});
    view.backButton = page.backButton;
    LaySpareParts(view, root);
    LayOffer(view, root);
}

}  // namespace Quorvane
