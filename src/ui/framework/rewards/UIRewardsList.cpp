/*
 * Turns a list of rewards into rows. `Init` flattens the rewards, makes sure there are enough
 * rows, then fills one row per reward by index. Rows are kept between calls and surplus ones are
 * only deactivated, so a row may still hold an earlier reward's icon and text. The resize must
 * precede the filling, which indexes the rows without a bounds check.
 */
#include "ui/framework/rewards/UIRewardsList.h"

#include "base/Format.h"
#include "core/boot/Bootstrapper.h"
#include "model/json/Serializers.h"
#include "ui/framework/rewards/RewardViews.h"

namespace Quorvane {

void UIRewardListItem::Init(Sprite rewardIcon, std::string rewardAmount) {
    icon->SetSprite(std::move(rewardIcon));
    amount->SetText(std::move(rewardAmount));
}

void TextReward::Init(std::string name, std::string amount) {
    rewardName->SetText(std::move(name));
    rewardAmount->SetText(std::move(amount));
}

void UIRewardsList::Init(const Rewards& rewards) {
    // Loaded at most once: a template set by the layout wins, and a loaded one is kept for later
    // calls.
    if (!itemTemplate) itemTemplate = Bootstrapper::ResourcesManager().Load<ObjectTemplate>(uiRewardItemPath).value();
    const Rewards shown = FixRewards(rewards);
    ResizeItems(shown.size());
    InitRewards(shown);
}

UIRewardsList::Rewards UIRewardsList::FixRewards(const Rewards& rewards) {
    Rewards fixed;
    for (const auto& reward : rewards) {
        // A null reward passes through as a list of one, so its `Type` is never read. For example,
        // {money, and{ammo, chest}, null} becomes {money, ammo, chest}. An "and" inside another
        // "and" is not opened and ends in the error branch of `InitReward`.
        const Rewards members =
            reward && reward->Type == Models::RewardTypes::And ? reward->Children() : Rewards{reward};
        fixed.insert(fixed.end(), members.begin(), members.end());
    }
    // `InitRewards` dereferences each entry, so nulls must be gone by then; this also catches null
    // members of an "and".
    std::erase(fixed, nullptr);
    return fixed;
}

void UIRewardsList::ResizeItems(std::size_t amount) {
    while (_rewardItems.size() < amount) {
        _rewardItems.emplace_back(itemTemplate.Instantiate(listContainer.Get()).Require<UIRewardListItem>());
    }
    // With five rows and three rewards, rows 3 and 4 are hidden here. Rows in use are switched on
    // again in `InitReward`.
    for (std::size_t i = amount; i < _rewardItems.size(); ++i) _rewardItems[i]->GetNode().SetActive(false);
}

void UIRewardsList::InitRewards(const Rewards& rewards) {
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        InitReward(*_rewardItems[i], *rewards[i]);
    }
}

void UIRewardsList::InitReward(UIRewardListItem& row, const Models::Reward& reward) {
    const auto show = [&row](int value, const std::string& icon, bool withAmount) {
        // Reactivates a row that an earlier, shorter list had hidden. A value of zero or less
        // hides the row, leaving a gap in the indices but no empty tile.
        row.GetNode().SetActive(value > 0);
        if (value <= 0) return;
        row.Init(NamedRewardIcon(icon), withAmount ? ToText(value) : "");
        // Named for what it counts, so that a row is told apart by more than its place in the list.
        row.amount->GetNode().SetName(icon);
    };
    // The two classes are told apart from other resources here, then read through their common
    // base. The cast on the next line is not checked, so a class added to this condition must
    // derive from `ResourceReward`.
    if (reward.As<Models::MoneyReward>() || reward.As<Models::ConsumableReward>()) {
        const auto* resource = reward.As<Models::ResourceReward>();
        show(resource->Value, resource->Kind, true);
    } else if (const auto* experience = reward.As<Models::ExperienceReward>()) {
        show(experience->Value, "experience", true);
    } else if (const auto* chest = reward.As<Models::ChestReward>()) {
        // The icon name joins both fields: kind "a" and type "b" give "a_b". The count is not
        // written, even when it is above one.
        show(chest->Value, chest->Kind + "_" + chest->Type, false);
    } else {
        // The row may still be active from an earlier reward, so it has to be hidden explicitly.
        row.GetNode().SetActive(false);
        Log::Error("Doesnt have reward description for type {}. Full reward= {}", reward.Type,
                   Models::RewardSerializer().Write(reward, Models::JsonProfile::Shared).Dump());
    }
}

}  // namespace Quorvane
