#pragma once

#include "core/resources/Assets.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/port/DailyAwardService.h"

namespace Quorvane {

/// The classic daily window: today's gift, money or a ship, taken plainly or doubled after a video, and a way to the
/// calendar of the whole gift.
class UIDailyPopup : public PopupWindow<DailyPopupData> {
public:
    // Set by the layout.
    ObjectTemplate _dailyPanel;
    Ref<Button> _buttonTakeReward, _buttonTakeRewardX2, _buttonBack, _buttonClose, _buttonInfo;
    Ref<Node> _rewardDisabled, _rewardX2Disabled;
    Ref<Text> _dayNumberTag;
    Ref<Image> _moneyRewardImage, _shipRewardImage, _shipRewardCategory;
    Ref<Text> _shipRewardRank, _rewardDescription;

    static constexpr char MoneyRewardDescriptionFormat[] = "<color=yellow>{0}</color> {1}";
    static constexpr char TemplatePath[] = "Daily/UIDailyPopup";

    void OnTake();
    void OnTakeX2();
    void OpenCalendar();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Init(const DailyPopupData& data) override;
    void Hide() override;

private:
    /// The reward of the player's own gift on that day.
    const Models::Reward* RewardOfDay(int day) const;
    void ShowReward(int day);
    void SetButtons(int day, bool showToday);
    static Routine WaitForVideo(Ref<UIDailyPopup> window);
    void Take(bool adsWatched, std::function<void(const Models::TransactionResult&)> then);

    int _currentDay = 0;
    DailyPopupData _data;
    RoutineHandle _adsWait;
};

/// One day of the calendar.
class IDailyAwardBox {
public:
    virtual ~IDailyAwardBox() = default;
    /// `currentDay` counts from 1.
    virtual void UpdateCurrentDay(int currentDay) = 0;
};

/// What the money and ship boxes share: the marks of a past, present and future day.
class DailyBoxBase : public Component, public IDailyAwardBox {
public:
    // Set by the layout.
    Ref<Text> _awardDay;
    Ref<Node> _pastDay, _currentDay, _futureDay, _dayShadow;
    Color _pastDayNumberColor{0, 1, 1, 1};
    Color _presentRewardAmountColor{1, 0.92f, 0.016f, 1};

    void UpdateCurrentDay(int currentDay) override;
    int Day() const { return _day; }

protected:
    int _day = 0;
};

/// A day whose gift is money.
class DailyAwardsBox final : public DailyBoxBase {
public:
    Ref<Text> _rewardAmount;
    Ref<Image> _rewardIcon;

    void Init(const Models::Reward& reward, int day);
    void UpdateCurrentDay(int currentDay) override;
};

/// A day whose gift is a ship.
class UIDailyAwardShipBox final : public DailyBoxBase {
public:
    Ref<Image> _shipRarityBack, _shipCategoryIcon, _shipImage;
    Ref<Text> _shipRank, _shipName;

    void Init(const Models::Reward& reward, int day);
};

/// The calendar: every day of the gift, marked past, current or future.
class UIDailyPanel : public PopupWindow<DailyPopupData> {
public:
    // Set by the layout.
    Ref<Node> _gridDaily;
    ObjectTemplate _dailyAwardBox, _dailyAwardLongBox, _dailyAwardShipBox, _dailyAwardShipLongBox;
    Ref<Button> buttonBack, buttonClose;

protected:
    void OnDestroy() override;
    void Init(const DailyPopupData& data) override;
    void Hide() override { GetNode().Destroy(); }

private:
    /// False for a day beyond the gift.
    bool CheckDay();

    int _curDay = 0;
    DailyPopupData _data;
    std::vector<IDailyAwardBox*> _boxList;
};

void Lay(UIDailyPopup& window, Node& root);
void Lay(UIDailyPanel& window, Node& root);
void Lay(DailyAwardsBox& box, Node& root);
void Lay(UIDailyAwardShipBox& box, Node& root);
/// The long boxes that end each week of the calendar.
void LayLong(DailyAwardsBox& box, Node& root);
void LayLong(UIDailyAwardShipBox& box, Node& root);

}  // namespace Quorvane
