#pragma once

#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

/// Between the score table and the reward: a video doubles the reward, pays gold or opens a silver chest. A new player
/// who has not paid is shown one unasked, and then takes an extra without another. The back key does not dismiss it.
class UIAdditionalReward : public BaseUICloseable {
public:
    static constexpr int VIEWS_CAP = 7;

    struct AdvDailyResponse {
        /// The videos that the player may still watch.
        int Foo = 0;
    };

    // Set by the layout.
    Ref<Button> closeButton;
    Ref<Text> views, everyBattlePlusOneView;
    Ref<Text> x2Silver, x2Exp;
    /// The template's; the screen leaves it as it is.
    Ref<Text> x2Gold;
    Ref<Node> moneyRewardView, x2RewardView;
    Ref<Text> silverOnRewardView, expOnRewardView;
    Ref<Node> x2Offer;
    /// Those that ask for a video, and those that take what the unasked video has earned.
    std::vector<Ref<Button>> buttons, freeButtons;

    /// Holds until the next battle starts: the reward screen and the payment read it.
    bool isTakedX2 = false;

    /// Asks the backend how many videos are left.
    static void RequestViews(std::function<void(const AdvDailyResponse&)> onAnswer,
                             std::function<void(const std::string&)> onFailure);

    void ClickX2();
    void ClickGold();
    void ClickSilverChest();
    void CloseAllRewardsView();
    void GoToMenu();
    bool CanTake() const { return _currentViews > 0; }

protected:
    void OnSpawn() override;
    void OnShow() override;
    void HandleHardwareBackButton(FlagEventArgs& press) override { press.flag = true; }

private:
    /// Given the name that analytics knows the video by.
    using Grant = std::function<void(const std::string& choice)>;

    void Offer(const std::string& choice, const Grant& grant);
    void ShowVideo(const std::string& choice, std::function<void()> onFinished);
    void TakeFreeGold(const std::string& choice);
    void ReportWatched(const std::string& choice, const std::string& rewardType, int value) const;
    void RefreshViews();
    void RefreshViewsAfter(float seconds);
    void ShowViews(int available);
    void SetButtons();
    void FillOfferTexts();

    int _currentViews = 0;
    /// The unasked video has been watched, and its extra not yet taken.
    bool _adShownAlready = false;
};

void Lay(UIAdditionalReward& screen, Node& root);

}  // namespace Quorvane
