#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/Random.h"
#include "core/ModelNames.h"
#include "model/rules/Reward.h"
#include "platform/tween/Animator.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Moravel::Models {
struct MoneyPrice;
}

namespace Quorvane {

class UIChestContentPrfb;
class UIChestContentPreviewPrfb;
class UIPriceButton;

/// The kinds of chest. The name of a value is the kind in the data's keys.
enum class ChestsType { bronze, gold, silver, vip };

/// "bronze", "gold", "silver" or "vip".
std::string ChestKind(ChestsType type);
/// How many chests of that kind the player holds; 0 before the player is known.
int HeldChests(ChestsType type);

/// The port's one chest screen. It shows what a chest can hold, sells one or takes the free one, and opens it: the
/// backend draws the prize, and a line of reward cards slides until the card of that prize stands at the marker.
class UIChestView : public BaseUICloseable {
public:
    /// One distinct reward of the roulette.
    struct ResourceViewData {
        std::string type;
        std::string kind;
        std::string description;
        Sprite icon;
        int previewSize = 100;
        int rewardSize = 150;
        int _min = std::numeric_limits<int>::max();
        int _max = std::numeric_limits<int>::min();

        void AddValue(int value);
        std::string GetDescription() const;
    };

    // Set by the layout.
    Ref<Button> backButton;
    Ref<Button> getButton;
    Ref<Button> skipButton;
    Ref<Button> openButton;
    Ref<UIPriceButton> buyButton;
    Ref<Button> inactiveOpenButton;
    Ref<Text> inactiveOpenText;
    Ref<Text> header;
    Ref<Image> chestIcon;
    std::vector<Ref<Image>> chestStages;  // The three stages of opening, over the closed chest.
    Ref<Node> vipProgress;
    Ref<Image> vipProgressFill;
    Ref<Text> vipProgressText;
    Ref<Node> pointInfo;
    Ref<Text> pointInfoText;
    Ref<Node> previewPanel;
    Ref<Node> previewContent;
    Ref<Node> roulette;
    Ref<Node> _rtRewardLine;
    Ref<Node> specialResultPanel;
    Ref<Image> resultPicture;
    Ref<Text> specialResultText;
    Ref<Node> resourcesResultPanel;
    Ref<Animator> animator;
    Vec2 _showAdditionalMinMax{3, 6};

    void Init(ChestsType type, bool fastOpen, bool force);
    void OpenChestAction();
    void BuyChest(const Models::MoneyPrice& price);
    /// Called by the opening animation: sends the opening to the backend.
    void StartSpinAnimationEvent();
    /// Called by the reward animations once the prize is on show.
    void ShowGetButton();
    void UpdateTimer(int second);

    // For tests and scripts.
    ChestsType Type() const { return _type; }
    /// The card that the line stops on for each reward, by the reward's full type.
    const std::map<std::string, Ref<UIChestContentPrfb>>& RewardItems() const { return _rewardItemList; }
    /// The full type of the prize on show; empty before one is.
    const std::string& WonKey() const { return _wonKey; }

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void HandleHardwareBackButton(FlagEventArgs& press) override;

private:
    void FullReset();
    void ViewReward(const Models::RouletteReward* roulette, bool preview);
    void SpawnRewardItem(const Sprite& icon, const std::string& key, int width);
    void InitNormalOpen(int count);
    void SetPointInfo(const Models::RewardPtr& bonus);
    void ShowTimeLeft();
    void TakeRewardForCommercial();
    void OpenChest();
    void Spin();
    void SpinCallback(const Models::TransactionResult& result);
    /// The variant that the opening's result gave, of which `index` is its "reward"; null when it names none.
    const Models::WeightReward* WonVariant(const Models::TransactionResult& result, int index) const;
    void Skip();
    void HandleBackButton();
    void DespawnCards();
    int DrawShowAdditionalCnt();
    /// Where a card's middle lies along the line, from the line's left end.
    float CardPosition(Node& card) const;
    float LineStart() const;
    Routine Spiner(float x);

    ChestsType _type = ChestsType::bronze;
    std::string _kind;
    bool _fastOpen = false;
    bool force = false;
    bool _init = false;
    std::shared_ptr<const Models::RouletteReward> _rouletteData;
    /// Taken before the opening, for the won ship leaves the list as it is awarded.
    Models::RouletteReward::Variants _variants;
    std::map<std::string, ResourceViewData> _resorceViewData;
    std::vector<std::string> _resorceOrder;  // The keys in the order of their creation.
    std::map<std::string, Ref<UIChestContentPrfb>> _rewardItemList;
    std::vector<Ref<UIChestContentPrfb>> _lineCards;
    std::vector<Ref<UIChestContentPreviewPrfb>> _rewardsPreviewsViews;
    int _viewCount = 0;
    int _showCnt = 0;
    int _showAdditionalCnt = 0;
    Ref<Node> _additionalItem;
    RoutineHandle _spinRoutine;
    Subscription _timer;
    std::string _wonKey;
    /// The screen's own, so that the look of an opening draws nothing from the game's random numbers.
    Random _random{0};
};

void Lay(UIChestView& screen, Node& root);

}  // namespace Quorvane
