/*
 * Builds the node trees for reward rows, ship cards and the win bonus panel, and stores the
 * widgets it makes in the component's references. The `Add...` functions create a new node under a
 * parent, while the `Lay` overloads furnish a root that already exists. The components' `Init`
 * methods write through these references without checking them, so the layout has to run first.
 */
#include "ui/framework/rewards/RewardShipFromLvLUp.h"
#include "ui/framework/rewards/WinBonusRewardController.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

UIRewardsList& AddRewardsList(Node& parent, std::string name) {
    auto& list = Theme::Row(parent).Named(std::move(name)).With<UIRewardsList>();
    // The list's own node is the container, so the rows it instantiates become direct children of
    // this `Theme::Row`.
    list.listContainer = list.GetNode();
    return list;
}

WinBonusRewardController& AddWinBonusRewards(Node& parent) {
    auto& panel =
        Theme::Row(parent).Named("WinBonus").Gap(Theme::Space::Wide).StretchItems().With<WinBonusRewardController>();
    const auto basic = Theme::Inset(panel);
    Theme::Caption(basic, "win_bonus_basic");
    panel.basicRewardsList = AddRewardsList(*basic);

    const auto bonus = Theme::Inset(panel).Background("card_premium");
    Theme::Caption(bonus, "win_bonus_title").Tint(Theme::Colors::Gold);
    // Named apart from the battle's own list, which it stands beside.
    panel.bonusRewardsList = AddRewardsList(*bonus, "BonusRewards");

    // Shares the inset with the bonus list and starts hidden, so the list shows until
    // `SetBonusRewardTimer` swaps the two.
    const auto waiting =
        Theme::Column(bonus).Flex().Justify(Align::Center).Gap(Theme::Space::Tight).MinWidth(200).Hidden();
    Theme::Icon(waiting, "timer", 64).Tint(Theme::Colors::Brass);
    Theme::Caption(waiting, "win_bonus_next").Tint(Theme::Colors::Parchment);
    // The timer sits on the whole column, so switching its node on or off takes the icon, caption
    // and number with it.
    panel.timer = waiting.With<UITimer>();
    panel.timer->timerText = Theme::Number(waiting);
    return panel;
}

void Lay(UIRewardListItem& row, Node& root) {
    const auto tile = Theme::AsRewardTile(root);
    row.icon = tile.icon;
    row.amount = tile.text;
}

void Lay(TextReward& row, Node& root) {
    Theme::AsRow(root);
    row.rewardName = Theme::Label(root).Flex();
    row.rewardAmount = Theme::Number(root).Tint(Theme::Colors::Gold);
}

void Lay(RewardShipFromLvLUp& card, Node& root) {
    card.background = Theme::AsCard(root).Size(280, 260).With<Image>();
    card.ship = Theme::Picture(root).Flex();
    card.shipName = Theme::Heading(root).FontSize(Theme::FontSizes::Body);
    card.flag = Theme::Picture(root).Size(54, 36).At(Anchor::TopLeft, {12, -12});
}

}  // namespace Quorvane
