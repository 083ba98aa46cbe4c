/*
 * Builds the screen of a battle's result and the window of extra offers with its two
 * confirmations. The Lay functions create the nodes and store references to them in the screen's
 * fields, leaving the amounts for later. Alternatives are laid out together and those not wanted
 * at first start hidden, such as the three headlines or the two buttons of an offer, so that one
 * can be shown without being built then.
 */
#include "ui/battle_hud/UIAdditionalReward.h"
#include "ui/battle_hud/UIReward.h"
#include "ui/framework/rewards/WinBonusRewardController.h"
#include "ui/framework/widgets/SetVisible.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

namespace {

// All three headlines go under one parent and start hidden, so one has to be made visible once the
// outcome is known.
Ref<Node> Headline(Node& parent, std::string_view key, Sprite emblem, Color color) {
    const auto row = Row(parent).Named("Outcome").Gap(Space::Wide).Hidden();
    Skin(row, "glow").At(Anchor::Center).Size(1100, 260).Tint(color.WithAlpha(0.3f));
    Icon(row, emblem, 76).Tint(color);
    Banner(row, key).Tint(color);
    Icon(row, emblem, 76).Tint(color);
    return row;
}

// Returns only the number's text, since the caption and the icon are settled here.
Ref<Text> Figure(Node& row, std::string_view key, Sprite icon) {
    const auto well = Inset(row).Flex().Gap(0);
    Caption(well, key);
    const auto amount = Amount(well, std::move(icon));
    amount.text->style.size = FontSizes::Heading;
    return amount.text;
}

/// The score table's button and the collect button.
std::pair<Ref<Platform::Button>, Ref<Platform::Button>> RewardButtons(Node& row, Sprite collectIcon) {
    const auto stats = Theme::Button(row, "reward_to_stats", {.icon = "ranking"});
    return {stats, PrimaryButton(row, "reward_collect", std::move(collectIcon)).Width(420)};
}

/// One extra's card, with a button of each kind. Answers the place for its figures.
Made<Node> OfferCard(UIAdditionalReward& screen, Node& row, std::string_view key, Sprite icon,
                     void (UIAdditionalReward::*take)()) {
    // The card itself is not returned, only its column of figures; a caller that needs the card
    // takes that column's parent, as the doubling offer does.
    const auto card = Card(row).Named(std::string(key)).Width(400).Pad(Space::Wide).Gap(Space::Normal);
    Heading(card, key);
    const auto picture = Box(card, "Picture").Height(190);
    Icon(picture, "rays", 300).At(Anchor::Center).Tint(Colors::Gold.WithAlpha(0.25f));
    Picture(picture, std::move(icon));
    const auto figures = Column(card).Height(110).Justify(Align::Center).Gap(Space::Tight);

    const auto action = Row(card).Height(84);
    // Each call appends one button to both lists, so an offer has the same place in each: double
    // first, then gold, then chest. Reordering the OfferCard calls would shift these places. Both
    // buttons start hidden and share one handler, so the handler has to tell by itself whether a
    // video is due.
    screen.buttons.push_back(PrimaryButton(action, "extra_watch", "video").Named("Watch").Hidden());
    screen.freeButtons.push_back(Theme::Button(action, "extra_take", {.look = Look::Positive}).Named("Take").Hidden());
    screen.buttons.back()->Clicked.Add(&screen, take);
    screen.freeButtons.back()->Clicked.Add(&screen, take);
    return figures;
}

/// A window over the offers. Answers the row for its rewards.
Made<Node> Confirmation(UIAdditionalReward& screen, Ref<Node>& view, std::string_view titleKey) {
    view = Box(screen, "Confirmation").Hidden();
    const auto window = Modal(view, {.title = titleKey, .width = 760});
    const auto rewards = Row(window);
    // A press on the backdrop closes the window just as the button does. The explicit Ref gives
    // both entries one type, which the braced list needs.
    for (const Ref<Platform::Button>& button :
         {window.backdrop, Ref<Platform::Button>(PrimaryButton(window, "extra_done"))}) {
        button->Clicked.Add(&screen, &UIAdditionalReward::CloseAllRewardsView);
    }
    return rewards;
}

}  // namespace

void Lay(OutcomeTitles& titles, Node& parent) {
    titles.titleVictory = Headline(parent, "battle_victory", "swords", Colors::Gold);
    titles.titleDefeat = Headline(parent, "battle_defeat", "skull", Colors::Bad);
    titles.titleGameOver = Headline(parent, "battle_game_over", "anchor", Colors::Parchment);
}

void Lay(UIReward& screen, Node& root) {
    Wash(root, Colors::Shade).BlocksPointer();
    const auto page = Column(root).At(Anchor::Center).MinWidth(1100).Gap(Space::Wide);
    // The cast picks the overload for the titles. Without it, the call would match this very
    // function and recurse without end.
    Lay(static_cast<OutcomeTitles&>(screen), *page);

    const auto window = Column(page).Background("window").Pad({56, 44}).Gap(Space::Wide);
    const auto figures = Row(window);
    screen.damage = Figure(*figures, "reward_damage", "cannon");
    screen.kills = Figure(*figures, "reward_kills", "skull");
    screen.morale = Figure(*figures, "reward_premium_bonus", "premium");

    Heading(window, "reward_title");
    screen.simpleRewardsList = AddRewardsList(*window);
    screen.rewardsWithBonus = AddWinBonusRewards(*window);
    // The plain list and the bonus list occupy the same window, and the plain one is the default.
    SetVisible(screen.rewardsWithBonus, false);

    // Two complete button rows, of which only the normal one starts visible. Each has its own pair
    // of buttons, so a handler must be attached to both pairs.
    screen.NormalButtons = Row(window).Gap(Space::Wide);
    screen.PremiumButtons = Row(window).Gap(Space::Wide).Hidden();
    std::tie(screen.toStats, screen.collectNormal) = RewardButtons(*screen.NormalButtons, {});
    std::tie(screen.toStats2, screen.collectPremium) = RewardButtons(*screen.PremiumButtons, "premium");
}

void Lay(UIAdditionalReward& screen, Node& root) {
    const auto window = Modal(root, {.title = "extra_title", .width = 1400});
    const auto offers = Row(window).Gap(Space::Wide);

    const auto doubled = OfferCard(screen, *offers, "extra_double", "reward_double", &UIAdditionalReward::ClickX2);
    screen.x2Offer = doubled->Parent();
    screen.x2Silver = Amount(doubled, "silver").text;
    screen.x2Exp = Amount(doubled, "experience").text;
    screen.x2Gold = Body(OfferCard(screen, *offers, "extra_gold", "gold", &UIAdditionalReward::ClickGold));
    // The chest shows no figures, but its empty column still takes 110 in height, which keeps its
    // button level with those of the other two cards.
    OfferCard(screen, *offers, "extra_chest", "silver_chest", &UIAdditionalReward::ClickSilverChest);

    // The minimum height reserves room for both texts, so the button below need not move when one
    // of them is empty.
    const auto allowance = Column(window).Gap(0).MinHeight(80);
    screen.views = Body(allowance);
    screen.everyBattlePlusOneView = Caption(allowance);
    screen.closeButton = Theme::Button(window, "extra_continue").Width(360);

    const auto both = Confirmation(screen, screen.x2RewardView, "extra_doubled");
    screen.silverOnRewardView = RewardTile(both, "silver").Named("DoubledSilver").text;
    screen.expOnRewardView = RewardTile(both, "experience").Named("DoubledExperience").text;
    Picture(Box(Confirmation(screen, screen.moneyRewardView, "extra_received"), "Gold").Size(160, 160), "gold");
}

}  // namespace Quorvane
