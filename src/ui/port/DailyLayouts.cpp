/*
 * Builds the node trees of the daily windows, cards and boxes in code, and stores the nodes that
 * change later in the fields of their components. Pictures and texts that depend on the gift stay
 * blank here; for the seven-day window, the Init methods and animations in DailySevenPopup.cpp
 * fill and move them. The shared helpers run first and the specific layouts build on what they
 * stored, so the order of calls matters. Child order matters too, because later siblings are drawn
 * over earlier ones.
 */
#include "ui/port/DailySevenPopup.h"
#include "ui/port/UIDailyPopup.h"
#include "ui/port/UIPopUpBuyShipSuccess.h"
#include "ui/theme/Theme.h"

namespace Quorvane {
namespace {

constexpr Vec2 CardSize{210, 250};
constexpr Vec2 BoxSize{150, 170};
// Two boxes side by side and 16 more: 150 + 150 + 16 = 316, at the same height.
constexpr Vec2 LongBoxSize{316, 170};

/// The parts that every card has: the day, "Today" over it, the picture and the shield of a taken day.
void LayCard(DailyRewardItem& card, Node& root, Sprite icon) {
    Theme::AsCard(root).Size(CardSize.x, CardSize.y).Justify(Align::Center).Gap(Theme::Space::Tight);
    card._canvasGroup = root.GetOrAdd<CanvasGroup>();
    const auto head = Theme::Box(root, "Head").Height(44);
    card._dayText = Theme::Heading(head).FontSize(Theme::FontSizes::Body);
    card._todayText = Theme::Heading(head, "daily_today").FontSize(Theme::FontSizes::Body).Tint(Theme::Colors::Gold);
    // Shares the head with the day text and starts clear; ShowTodayRewardAnimation fades it in to
    // alpha 1 while the day text goes to 0.
    card._todayText->SetColor(Theme::Colors::Gold.WithAlpha(0));
    const auto body = Theme::Column(root).Flex().Justify(Align::Center).Gap(Theme::Space::Tight);
    // The body has to stay the first entry: the money, consumable and ship layouts take
    // `_objectsToHide[0]` as the parent for their own texts. Hiding it empties the card but leaves
    // the head with the day in place.
    card._objectsToHide = {body.GetNode()};
    card._rewardImage = Theme::Icon(body, std::move(icon), 96);
    // The animation sits on this stretched child, not on the card, so the scaling in
    // ShowTodayRewardAnimation::Run enlarges the gold frame alone.
    auto& glow = Theme::Box(root, "Glow").Stretch().With<ShowTodayRewardAnimation>();
    glow._dayText = card._dayText;
    glow._todayText = card._todayText;
    const auto frame = Theme::Skin(glow, "selection").Stretch(-4);
    frame->SetColor(Theme::Colors::Gold.WithAlpha(0));
    glow._imagesToShow = {frame};
    card._animation = glow;
    const auto shield = Theme::Box(root, "Done").Stretch().Hidden();
    Theme::Wash(shield, Theme::Colors::Shade);
    Theme::Icon(shield, "check", 96).Tint(Theme::Colors::Good).At(Anchor::Center);
    card._doneShield = shield.GetNode();
}

void LayMoneyCard(Node& root) {
    auto& card = root.Add<DailyMoneyRewardItem>();
    LayCard(card, root, {});
    card._moneyAmount = Theme::Number(card._objectsToHide[0]).FontSize(Theme::FontSizes::Heading);
}

void LayConsumableCard(Node& root) {
    auto& card = root.Add<DailyConsumableRewardItem>();
    LayCard(card, root, {});
    card._amountText = Theme::Number(card._objectsToHide[0]);
    card._consumableDescriptionText = Theme::Caption(card._objectsToHide[0]);
}

void LayShipCard(Node& root) {
    auto& card = root.Add<DailyShipRewardItem>();
    LayCard(card, root, {});
    // LayCard has made an icon of 96, but a ship gets a wide picture of 190 by 110. `_rewardImage`
    // is pointed at that picture below, so nothing may use the field in between.
    card._rewardImage->GetNode().Destroy();
    const Ref<Node> body = card._objectsToHide[0];
    card._backImage = Theme::Wash(root, Theme::Colors::Exotic.WithAlpha(0.25f));
    // The wash was added after the other parts, so it moves to the back to leave them visible.
    card._backImage->GetNode().SetSiblingIndex(0);
    card._rewardImage = Theme::Picture(body).Size(190, 110);
    const auto row = Theme::Row(body).Gap(Theme::Space::Tight);
    card._shipCategoryImage = Theme::Icon(row, {}, 32);
    card._shipName = Theme::Caption(row).MaxWidth(150);
    card._frame = Theme::Skin(root, "outline");
    // A price type without an entry keeps the Exotic wash set above, because
    // DailyShipRewardItem::Init changes the colour only on a match. In `_frames` a missing entry
    // switches the outline off instead.
    card._backgrounds = {{ShipPriceType::Silver, Theme::Colors::Ally.WithAlpha(0.2f)},
                         {ShipPriceType::Gold, Theme::Colors::Gold.WithAlpha(0.25f)}};
    card._frames = {{ShipPriceType::Gold, Theme::Colors::Gold}};
}

void LayRow(Node& root) {
    Theme::AsRow(root).Gap(Theme::Space::Normal);
}

void LaySpecialItem(Node& root) {
    auto& item = root.Add<DailySpecialItem>();
    Theme::AsCard(root).Gap(Theme::Space::Tight);
    item._backImage = Theme::Wash(root, Theme::Colors::Gold.WithAlpha(0.2f));
    item._backImage->GetNode().SetSiblingIndex(0);
    item._dayText = Theme::Heading(root).FontSize(Theme::FontSizes::Body);
    item._rewardImage = Theme::Picture(root).Size(260, 150);
    item._rewardTitleText = Theme::Label(root).Centered();
    // The minimum height holds the line of 32-unit stars open even for a ship that gets none.
    item._starsHolder = Theme::Row(root).Gap(4).MinHeight(36);
    item._star = {"DailyStar", [](Node& star) { Theme::Icon(Theme::AsRow(star), "star", 32); }};
}

/// The dark ground, the place of the lifted card, and the take button.
TakeRewardWindow& LayTakeWindowBase(Node& root) {
    auto& window = root.Add<TakeRewardWindow>();
    Theme::Box(root).Stretch();
    // Clear at first but already blocking the pointer, so the grid below cannot be clicked while
    // the animation is still waiting. The animation then fades it in.
    window.background = Theme::Wash(root, Theme::Colors::Shade.WithAlpha(0)).BlocksPointer();
    window._cardHolder = Theme::Box(root, "Card").Stretch().GetNode();
    return window;
}

// Builds the button in its starting state: clear, and 100 units below its place, at -40 instead of
// 60. TakeItemRewardAnimation::Animate brings it to alpha 1 and `_buttonEndPosition`.
void LayTakeButton(TakeRewardWindow& window, TakeItemRewardAnimation& animation, Node& root) {
    const auto holder = Theme::Box(root, "TakeButton").At(Anchor::Bottom, {0, 60}).Size(420, 100);
    animation._buttonCanvas = holder.With<CanvasGroup>();
    animation._buttonCanvas->alpha = 0;
    RectTransform::Of(*holder).SetAnchoredPosition({0, -40});
    animation._buttonEndPosition = {0, 60};
    window.takeButton = Theme::PrimaryButton(Theme::AsRow(*holder), "daily_take", "gift").Fill();
}

void LayTakeItemWindow(Node& root) {
    TakeRewardWindow& window = LayTakeWindowBase(root);
    auto& animation = root.Add<TakeItemRewardAnimation>();
    animation._background = window.background;
    // An empty node that marks the card's goal. The card is pinned to the centre as well, so this
    // anchored position, 60 above the middle, can be used for it as it stands.
    animation._cardEndPosition = Theme::Box(root, "End").At(Anchor::Center, {0, 60}).GetRect();
    window._animation = animation;
    LayTakeButton(window, animation, root);
}

void LayTakeShipWindow(Node& root) {
    TakeRewardWindow& window = LayTakeWindowBase(root);
    auto& animation = root.Add<TakeShipRewardAnimation>();
    animation._background = window.background;
    animation._cardEndPosition = Theme::Box(root, "End").At(Anchor::Center, {0, 60}).GetRect();
    // The ship's card comes in with the entrance of a ship just bought, and its take button flies in last.
    const ShipBoughtCard card = LayShipBoughtCard(root, "daily_take", "gift");
    animation._buyShipSuccessAnimations = card.animations;
    // Hidden until the daily card has arrived; PlayAnimation is called at the end of that move.
    card.animations->_mainCanvasGroup->alpha = 0;
    // The button's node must already carry a CanvasGroup here, as the result of Get is used
    // directly.
    card.button->GetNode().Get<CanvasGroup>()->alpha = 0;
    animation._shipImage = card.shipImage;
    animation._shipClassImage = card.shipClassImage;
    animation._shipRankText = card.shipRankText;
    animation._shipNameText = card.shipNameText;
    animation._shipPowerText = card.shipPowerText;
    window._animation = animation;
    window.takeButton = card.button;
}

/// The marks that tell a past day, today and a day to come.
void LayBoxMarks(DailyBoxBase& box, Node& root, bool wide) {
    Theme::AsCard(root).Size(wide ? LongBoxSize.x : BoxSize.x, BoxSize.y).Justify(Align::Center).Gap(4);
    box._pastDay = Theme::Icon(root, "check", 40).Tint(Theme::Colors::Good).At(Anchor::TopRight, {-6, -6}).GetNode();
    box._currentDay = Theme::Skin(root, "selection").Stretch(-4).GetNode();
    box._futureDay = Theme::Icon(root, "lock", 30).Tint(Theme::Colors::Muted).At(Anchor::TopRight, {-8, -8}).GetNode();
    // The caller has to lift this above the parts it adds afterwards, which is why both box
    // layouts end with SetAsLastSibling.
    box._dayShadow = Theme::Wash(root, Theme::Colors::Night.WithAlpha(0.35f)).GetNode();
    box._awardDay = Theme::Label(root).At(Anchor::TopLeft, {12, -8});
}

}  // namespace

void Lay(UIDailyPopup& window, Node& root) {
    const auto card = Theme::Modal(root, {.title = "daily_title", .width = 980, .closable = true});
    window._buttonClose = card.closeButton;
    window._buttonBack = card.backdrop;
    window._dailyPanel = {"Daily/UIDailyPanel"};
    window._dayNumberTag = Theme::Heading(card).Tint(Theme::Colors::Gold);

    const auto reward = Theme::Inset(card).Height(330).Justify(Align::Center).Gap(Theme::Space::Normal);
    window._moneyRewardImage = Theme::Icon(reward, {}, 150);
    window._shipRewardImage = Theme::Picture(reward).Size(480, 220);
    const auto badge = Theme::Row(reward).Gap(Theme::Space::Tight);
    window._shipRewardCategory = Theme::Icon(badge, {}, 40);
    window._shipRewardRank = Theme::Heading(badge);
    window._rewardDescription = Theme::Heading(card);

    const auto buttons = Theme::Row(card).Gap(Theme::Space::Wide).Height(100);
    window._buttonInfo = Theme::IconButton(buttons, "calendar", 88);
    const auto take = Theme::Box(buttons, "Take").Size(330, 96);
    window._buttonTakeReward = Theme::PrimaryButton(Theme::AsRow(*take), "daily_take", "gift").Fill();
    // The field first holds the inner row, as the parent for the label, and is then moved up to
    // the inset that covers the button. Switching the field's node then hides or shows the cover
    // together with its text.
    window._rewardDisabled = Theme::Row(Theme::Inset(take).Stretch()).GetNode();
    Theme::Label(window._rewardDisabled, "daily_taken").Tint(Theme::Colors::Muted);
    window._rewardDisabled = window._rewardDisabled->Parent();
    const auto doubled = Theme::Box(buttons, "TakeX2").Size(330, 96);
    window._buttonTakeRewardX2 =
        Theme::Button(Theme::AsRow(*doubled), "daily_take_x2", {.icon = "video", .look = Theme::Look::Positive}).Fill();
    window._rewardX2Disabled = Theme::Row(Theme::Inset(doubled).Stretch()).GetNode();
    Theme::Label(window._rewardX2Disabled, "daily_take_x2").Tint(Theme::Colors::Muted);
    window._rewardX2Disabled = window._rewardX2Disabled->Parent();
}

void Lay(UIDailyPanel& window, Node& root) {
    const auto card =
        Theme::Modal(root, {.title = "daily_calendar_title", .width = 1500, .height = 980, .closable = true});
    window.buttonClose = card.closeButton;
    window.buttonBack = card.backdrop;
    // The boxes come in two widths, 150 and 316, so neither a cell size nor a column count is
    // given.
    window._gridDaily = Theme::ScrollGrid(card, {.cell = {}, .columns = 0, .gap = Theme::Space::Tight}).Flex().content;
    window._dailyAwardBox = {"Daily/DailyAwardsBox"};
    window._dailyAwardLongBox = {"Daily/DailyAwardsLongBox"};
    window._dailyAwardShipBox = {"Daily/UIDailyAwardShipBox"};
    window._dailyAwardShipLongBox = {"Daily/UIDailyAwardShipLongBox"};
}

static void LayMoneyBox(DailyAwardsBox& box, Node& root, bool wide) {
    LayBoxMarks(box, root, wide);
    box._rewardIcon = Theme::Icon(root, {}, 64);
    box._rewardAmount = Theme::Number(root);
    box._dayShadow->SetAsLastSibling();
}

static void LayShipBox(UIDailyAwardShipBox& box, Node& root, bool wide) {
    LayBoxMarks(box, root, wide);
    box._shipRarityBack = Theme::Skin(root, "card").Stretch();
    // Created after the marks, so it has to go to the back or it would cover them.
    box._shipRarityBack->GetNode().SetSiblingIndex(0);
    box._shipImage = Theme::Picture(root).Size(wide ? 260 : 130, 70);
    const auto row = Theme::Row(root).Gap(4);
    box._shipCategoryIcon = Theme::Icon(row, {}, 26);
    box._shipRank = Theme::Caption(row);
    box._shipName = Theme::Caption(root).MaxWidth(wide ? 290 : 140);
    box._dayShadow->SetAsLastSibling();
}

void Lay(DailyAwardsBox& box, Node& root) {
    LayMoneyBox(box, root, false);
}
// Has a name of its own because the long box uses the same component type, and an overload of Lay
// could not tell the two apart.
void LayLong(DailyAwardsBox& box, Node& root) {
    LayMoneyBox(box, root, true);
}
void Lay(UIDailyAwardShipBox& box, Node& root) {
    LayShipBox(box, root, false);
}
void LayLong(UIDailyAwardShipBox& box, Node& root) {
    LayShipBox(box, root, true);
}

void Lay(DailySevenPopup& window, Node& root) {
    const auto card = Theme::Modal(root, {.title = "daily_title", .width = 1640, .closable = true});
    window._buttonClose = card.closeButton;
    window._buttonBack = card.backdrop;
    const auto body = Theme::Row(card).Gap(Theme::Space::Wide).AlignItems(Align::Start);

    auto& grid = Theme::Column(body).Gap(Theme::Space::Normal).With<DailyRewards>();
    grid._rowsContainer = grid.GetNode();
    grid._row = {"DailyRow", LayRow};
    const ObjectTemplate money{"DailyMoneyCard", LayMoneyCard};
    // DailyRewardViewType::None has no entry, so DailyRewards::Init makes no card for such a
    // reward. ShowTodayReward looks in the same table for the template of the card it copies.
    grid._views = {{DailyRewardViewType::Silver, money},
                   {DailyRewardViewType::Gold, money},
                   {DailyRewardViewType::Ruby, money},
                   {DailyRewardViewType::Consumable, {"DailyConsumableCard", LayConsumableCard}},
                   {DailyRewardViewType::Ship, {"DailyShipCard", LayShipCard}}};
    window._dailyRewards = grid;

    const auto ships = Theme::Column(body).Width(320).Gap(Theme::Space::Normal);
    Theme::Heading(ships, "daily_special_title").FontSize(Theme::FontSizes::Body);
    auto& list = ships.With<SpecialItemsListView>();
    list._listContainer = Theme::Column(ships).Gap(Theme::Space::Normal).GetNode();
    list._item = {"DailySpecialItem", LaySpecialItem};
    list._specialBackgrounds = {{ShipPriceType::Silver, Theme::Colors::Ally.WithAlpha(0.2f)},
                                {ShipPriceType::Gold, Theme::Colors::Gold.WithAlpha(0.25f)}};
    window._specialItemsList = list;

    // Added after the modal so that the take window opens on top of it.
    window._takeLayer = Theme::Box(root, "TakeLayer").Stretch().GetNode();
    // None stands for rewards other than ships here, so money and consumables share the item
    // window.
    window._takeWindows = {{TakeDailyWindowType::None, {"DailyTakeItemWindow", LayTakeItemWindow}},
                           {TakeDailyWindowType::Ship, {"DailyTakeShipWindow", LayTakeShipWindow}}};
}

}  // namespace Quorvane
