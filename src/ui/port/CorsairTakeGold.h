#pragma once

#include "core/resources/Assets.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

class Tapper;

/// Which corsair patent is running; the values are those of the main menu's patent status.
enum class CorsairPatent { notHave = 0, shortPeriod = 1, longPeriod = 2 };

/// One day of the patent's strip.
class CorsairDailyBox : public Component {
public:
    // Set by the layout.
    Ref<Image> icon, activeIcon, dark;
    Ref<Text> dayText;
    Ref<CanvasGroup> canvasGroup;

protected:
    void OnCreate() override;
};

/// Pays the running corsair patent's gold of the day, with a strip of five days around today.
class CorsairTakeGold final : public BaseUICloseable {
public:
    // Set by the layout.
    Ref<Button> backButton;
    Ref<Tapper> takeItButton;
    Ref<Text> descriptionText, dayOfDaysText;
    Ref<Node> thisPanel, dailyFrame;
    ObjectTemplate corsairDailyBox;

    /// The first day label of the strip and the box, from 0, that is today.
    struct Strip {
        int start = 1;
        int highlighted = 0;
    };
    static Strip StripFor(int currentDay, int maxDays);

    void InitCorsairTakeGoldFunc(CorsairPatent typeOfPatent);
    void TakeItFunc();

    int MaxDays() const { return maxDays; }

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    void RefreshLocalization();

    int currentDay = 0;
    int goldAmount = 0;
    int maxDays = 0;
    CorsairPatent currentType = CorsairPatent::notHave;
    std::string descriptionLoc, dayLoc, dayOfDaysLoc;
};

void Lay(CorsairTakeGold& window, Node& root);
void Lay(CorsairDailyBox& box, Node& root);

}  // namespace Quorvane
