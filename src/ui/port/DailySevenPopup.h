#pragma once

#include "core/resources/Assets.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/port/DailyAwardService.h"
#include "ui/shipyard/ShipHelper.h"

namespace Quorvane {

enum class DailyRewardViewType { None, Ship, Silver, Gold, Ruby, Consumable };
enum class TakeDailyWindowType { None, Ship };

/// Lights up today's card before it is lifted: the day's number gives way to "Today", and the card grows.
class ShowTodayRewardAnimation : public Component {
public:
    // Set by the layout.
    Ref<Text> _dayText, _todayText;
    std::vector<Ref<Image>> _imagesToShow;
    float _animationDuration = 0.4f;
    Vec3 _endScale{1.1f, 1.1f, 1};

    void Run(std::function<void()> onDone);
};

/// One day of the gift as a card.
class DailyRewardItem : public Component {
public:
    // Set by the layout.
    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _dayText, _todayText;
    Ref<Image> _rewardImage;
    Ref<Node> _doneShield;
    /// Hidden on the card in the grid while its copy is lifted.
    std::vector<Ref<Node>> _objectsToHide;
    Ref<ShowTodayRewardAnimation> _animation;

    int Day = 0;
    Models::RewardPtr RewardData;

    virtual void Init(int day, Models::RewardPtr reward);
    void SetDone(bool done) { _doneShield->SetActive(done); }
    bool IsDone() const { return _doneShield->IsActive(); }
    void ShowObjects(bool shown);

protected:
    void SetDay(int day);
};

class DailyMoneyRewardItem : public DailyRewardItem {
public:
    Ref<Text> _moneyAmount;
    void Init(int day, Models::RewardPtr reward) override;
};

class DailyConsumableRewardItem : public DailyRewardItem {
public:
    Ref<Text> _consumableDescriptionText, _amountText;
    void Init(int day, Models::RewardPtr reward) override;
};

/// A picture for each price class of ship.
struct BackgroundShipViewData {
    ShipPriceType priceType{};
    Color background;
};

class DailyShipRewardItem : public DailyRewardItem {
public:
    Ref<Image> _backImage, _shipCategoryImage, _frame;
    Ref<Text> _shipName;
    std::vector<BackgroundShipViewData> _backgrounds, _frames;
    void Init(int day, Models::RewardPtr reward) override;
};

struct DailyRewardViewData {
    DailyRewardViewType type{};
    ObjectTemplate card;
};

/// The grid of cards, a row at a time.
class DailyRewards : public Component {
public:
    // Set by the layout.
    std::vector<DailyRewardViewData> _views;
    int _maxAmountInaRow = 4;
    Ref<Node> _rowsContainer;
    ObjectTemplate _row;

    /// The card of the window's day, when it has one.
    Ref<DailyRewardItem> CurrentDayReward;

    void Init(const Models::DailyGiftData& daily, int currentDay);
    static DailyRewardViewType ViewTypeOf(const Models::Reward& reward);
};

/// A ship of the gift, with stars for its price class.
class DailySpecialItem : public Component {
public:
    Ref<Text> _dayText, _rewardTitleText;
    ObjectTemplate _star;
    Ref<Node> _starsHolder;
    Ref<Image> _rewardImage, _backImage;
};

/// Lists the ships that the gift holds, beside the grid.
class SpecialItemsListView : public Component {
public:
    std::vector<BackgroundShipViewData> _specialBackgrounds;
    ObjectTemplate _item;
    Ref<Node> _listContainer;

    void Init(const Models::DailyGiftData& daily);
    static int StarsOf(ShipPriceType priceType);
};

class TakeRewardWindow;
class UIPopUpBuyShipSuccessAnimations;

/// How a take window brings its card forward.
class TakeRewardAnimation : public Component {
public:
    virtual void Animate(DailyRewardItem& rewardItem) = 0;
};

/// Moves and scales a card to where the take window shows it.
class MoveCardAnimation : public TakeRewardAnimation {
public:
    Ref<RectTransform> _cardEndPosition;
    float _animationDelay = 0;
    float _moveDuration = 0.45f;
    float _endScale = 1.6f;

    Sequence GetAnimation(DailyRewardItem& card);
    void Animate(DailyRewardItem& rewardItem) override { GetAnimation(rewardItem); }
};

class TakeItemRewardAnimation final : public MoveCardAnimation {
public:
    Ref<Image> _background;
    float _endBackgoundFade = 0.85f, _backgroundDuration = 0.3f;
    Ref<CanvasGroup> _buttonCanvas;
    Vec2 _buttonEndPosition{0, 0};
    float _buttonDelay = 0.35f, _buttonDuration = 0.3f;

    void Animate(DailyRewardItem& rewardItem) override;
};

/// Brings the gift's ship in with the entrance of a ship just bought, once the card has come forward.
class TakeShipRewardAnimation final : public MoveCardAnimation {
public:
    Ref<Image> _background, _shipImage, _shipClassImage;
    Ref<Text> _shipRankText, _shipNameText, _shipPowerText;
    Ref<UIPopUpBuyShipSuccessAnimations> _buyShipSuccessAnimations;
    float _endBackgoundFade = 0.85f, _backgroundDuration = 0.3f;
    Vec2 _cardMoveToPoint{0, -400};
    float _beforeDisapperingDelay = 0.3f, _disapperingDuration = 0.35f;

    void Animate(DailyRewardItem& rewardItem) override;
};

/// Lifts today's card out of the grid and takes it on a press.
class TakeRewardWindow : public Component {
public:
    std::string _soundKey = "UI_WindowOpen";
    Ref<Image> background;
    Ref<Button> takeButton;
    Ref<TakeRewardAnimation> _animation;
    float _animationDelay = 1.0f;
    Ref<Node> _cardHolder;
    Ref<DailyRewardItem> rewardItem;

    void Init(DailyRewardItem& card, const ObjectTemplate& cardTemplate, std::function<void()> onTake);
    void OnTakeClicked();

private:
    static Routine Show(Ref<TakeRewardWindow> window);
    std::function<void()> _onTake;
};

struct TakeRewardWindowData {
    TakeDailyWindowType type{};
    ObjectTemplate window;
};

/// The daily window that lays every day of the gift out as a card, and lifts today's into a take window.
class DailySevenPopup : public PopupWindow<DailyPopupData> {
public:
    // Set by the layout.
    std::vector<TakeRewardWindowData> _takeWindows;
    Ref<SpecialItemsListView> _specialItemsList;
    Ref<DailyRewards> _dailyRewards;
    Ref<Button> _buttonBack, _buttonClose;
    Ref<Node> _takeLayer;

    static constexpr char TemplatePath[] = "Daily/DailySevenPopup";

    TakeRewardWindow* TakeWindow() const { return _takeWindow.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Init(const DailyPopupData& data) override;
    void Hide() override { GetNode().Destroy(); }

private:
    static Routine ShowTodayReward(Ref<DailySevenPopup> window);

    Ref<TakeRewardWindow> _takeWindow;
    DailyPopupData _data;
};

void Lay(DailySevenPopup& window, Node& root);

}  // namespace Quorvane
