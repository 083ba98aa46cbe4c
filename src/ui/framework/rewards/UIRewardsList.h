#pragma once

#include <string>
#include <vector>

#include "core/ModelNames.h"
#include "core/resources/Assets.h"
#include "model/ModelFwd.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// One reward of a list.
class UIRewardListItem : public Component {
public:
    // Set by the layout.
    Ref<Image> icon;
    Ref<Text> amount;

    void Init(Sprite rewardIcon, std::string rewardAmount);
};

/// A reward as a line of text.
class TextReward : public Component {
public:
    // Set by the layout.
    Ref<Text> rewardName;
    Ref<Text> rewardAmount;

    void Init(std::string name, std::string amount);
};

/// Shows the money, consumables, experience and chests among some rewards. Its rows are reused.
class UIRewardsList : public Component {
public:
    using Rewards = std::vector<Models::RewardPtr>;

    // Set by the layout. The path is used when there is no template.
    std::string uiRewardItemPath = "UIRewardListItem";
    ObjectTemplate itemTemplate;
    Ref<Node> listContainer;

    void Init(const Rewards& rewards);
    /// Puts the members of each "and" reward in its place, one level deep.
    static Rewards FixRewards(const Rewards& rewards);

private:
    void ResizeItems(std::size_t amount);
    void InitRewards(const Rewards& rewards);
    static void InitReward(UIRewardListItem& row, const Models::Reward& reward);

    std::vector<Ref<UIRewardListItem>> _rewardItems;
};

/// An empty list whose rewards stand side by side as tiles.
UIRewardsList& AddRewardsList(Node& parent, std::string name = "Rewards");

void Lay(UIRewardListItem& row, Node& root);
void Lay(TextReward& row, Node& root);

}  // namespace Quorvane
