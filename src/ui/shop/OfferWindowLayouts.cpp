/*
 * Builds the widgets of the five offer windows and binds them to the fields that the window code
 * fills. Each Lay starts with the shared frame, adds the content for its kind of reward and ends
 * with the row of buttons. Pictures and texts that depend on the offer are left empty here, for
 * the window's Init to set.
 */
#include "ui/shop/OfferWindow.h"
#include "ui/shop/UIPriceButton.h"
#include "ui/shop/UIResorceView.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

namespace {

/// The window and its heading; answers the window for the kind's content.
ModalParts LayFrame(OfferWindow& window, Node& root, std::string_view titleKey) {
    // The close button and the backdrop go into the fields that OnCreate connects to Close, so a
    // click on either dismisses the offer.
    const auto card = Modal(root, {.title = titleKey, .width = 980, .closable = true});
    window.title = card.title;
    window.hideButton = card.closeButton;
    window.backButton = card.backdrop;
    return card;
}

// Called last in each Lay, which puts the buttons below the content. The price button gets its
// price and its action only in the window's Init.
void LayBuy(OfferWindow& window, const ModalParts& card) {
    const auto buttons = Row(card).Gap(Space::Normal);
    window.skipButton = Button(buttons, "offer_later").Width(300);
    window.buyButton = AddPriceButton(buttons, "offer_buy", {.look = Look::Primary}).Width(420);
}

Ref<TextReward> LayTextReward(Parent parent, Sprite icon = {}) {
    const auto tile = Card(parent).Width(300).Pad(Space::Normal).Gap(Space::Tight);
    auto& reward = tile.With<TextReward>();
    // Without an icon the tile has just the amount and the name; the money window uses it so,
    // having a large icon of its own.
    if (icon) Icon(tile, std::move(icon), 110);
    reward.rewardAmount = Title(tile).Tint(Colors::Gold);
    reward.rewardName = Label(tile).Centered();
    return reward;
}

ShipBlock LayShip(Parent parent) {
    ShipBlock ship;
    const auto card = Box(parent, "Ship").Size(560, 330);
    ship._shipBackground = Skin(card, "card");
    const auto column = Column(card).Stretch(Space::Normal).Gap(Space::Tight);
    const auto heading = Row(column).Gap(Space::Tight);
    ship._shipCategory = Icon(heading, {}, 44);
    // Takes the width that the category icon and the rank leave over.
    ship._shipName = Heading(heading).Flex();
    ship._shipRank = Heading(heading);
    ship._shipIcon = Picture(column).Flex();
    return ship;
}

}  // namespace

void Lay(MoneyOfferWindow& window, Node& root) {
    const auto card = LayFrame(window, root, "offer_money_title");
    const auto row = Row(card).Gap(Space::Wide);
    window._icon = Icon(row, {}, 180);
    const auto column = Column(row).Width(420).Gap(Space::Tight);
    window.description = Body(column).Left();
    window._reward = LayTextReward(column);
    // One entry for each type that Init can recognise. A new money type needs an entry here as
    // well as a branch there, or the window shows no content for it.
    window._viewData = {{MoneyOfferType::Silver, "silver", "offer_money_silver"},
                        {MoneyOfferType::Gold, "gold", "offer_money_gold"},
                        {MoneyOfferType::Point, "point", "offer_money_point"}};
    LayBuy(window, card);
}

void Lay(SilverGoldOfferWindow& window, Node& root) {
    const auto card = LayFrame(window, root, "offer_silver_gold_title");
    window.description = Body(card, "offer_silver_gold_text");
    const auto row = Row(card).Gap(Space::Wide);
    // The icons are fixed here while Init fills the first row with silver and the second with
    // gold, so the two orders must agree.
    window._reward1 = LayTextReward(row, "silver");
    window._reward2 = LayTextReward(row, "gold");
    LayBuy(window, card);
}

void Lay(ShipOfferWindow& window, Node& root) {
    const auto card = LayFrame(window, root, "offer_ship_title");
    window.description = Body(card, "offer_ship_text");
    window.ship = LayShip(card);
    LayBuy(window, card);
}

void Lay(ConsumablesOfferWindow& window, Node& root) {
    const auto card = LayFrame(window, root, "offer_stores_title");
    window.description = Body(card, "offer_stores_text");
    window.rewards = AddResourceView(*card, 4);
    LayBuy(window, card);
}

void Lay(ShipAndMoneyOffer& window, Node& root) {
    const auto card = LayFrame(window, root, "offer_ship_money_title");
    window.description = Body(card, "offer_ship_money_text");
    const auto row = Row(card).Gap(Space::Normal);
    window.ship = LayShip(row);
    const auto money = Column(row).Gap(Space::Tight);
    // Either tile may be hidden by Init, when the pack has only one kind of money.
    window._rewardSilver = LayTextReward(money, "silver");
    window._rewardGold = LayTextReward(money, "gold");
    LayBuy(window, card);
}

}  // namespace Quorvane
