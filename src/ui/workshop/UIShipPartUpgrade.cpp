/*
 * Shows the upgrade progress of one ship part and turns presses and the end of the timer into
 * events, leaving the upgrade itself to the listeners. Setup stores the part, and Refresh derives
 * from it the levels, state and price that the drawing and click code reads, so a Refresh has to
 * come first. While an upgrade runs, a tick each second redraws the time left and the skip price,
 * until the time is up or the widget hides. A flag tracks that subscription, so it is neither
 * added twice nor removed twice.
 */
#include "ui/workshop/UIShipPartUpgrade.h"

#include <limits>

#include "backend/BackendServices.h"
#include "base/Format.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/events/EventsManager.h"
#include "core/localization/Localization.h"
#include "core/ticks/Tickable.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "ui/shipyard/ShipParamsForUI.h"

namespace Quorvane {

using namespace Models;

namespace {

constexpr double ClickPause = 0.5;

enum class Part { Hull, Sail, Wheel };

/// The fleet's reference for a part: the largest last level of hull and sails, the smallest of the wheel.
float ReferenceOf(Part part) {
    // The start value loses against any real level: last levels of 300, 500 and 400 give 500 for
    // hull or sail, while 3000, 2000 and 2500 give 2000 for the wheel. Ships without levels are
    // skipped, because back() on an empty list is undefined.
    float reference = part == Part::Wheel ? std::numeric_limits<float>::max() : 0;
    for (const auto& [id, ship] : BackendServices::CommonData().ShipsMap) {
        switch (part) {
            case Part::Hull:
                if (!ship.Hull.Levels.empty()) reference = std::max(reference, ship.Hull.Levels.back().GetFloatValue());
                break;
            case Part::Sail:
                if (!ship.Sail.Levels.empty()) reference = std::max(reference, ship.Sail.Levels.back().GetFloatValue());
                break;
            case Part::Wheel:
                if (!ship.Handweel.Levels.empty())
                    reference = std::min(reference, ship.Handweel.Levels.back().GetFloatValue());
                break;
            default: throw std::out_of_range("stat");
        }
    }
    return reference;
}

}  // namespace

void UIShipPartUpgrade::OnSpawn() {
    upgradeStartButton->Clicked.Add(this, &UIShipPartUpgrade::OnUpgradeStartClick);
    upgradeSkipButton->Clicked.Add(this, &UIShipPartUpgrade::OnUpgradeSkipClick);
    // Init has to run before the text below is set, since it fills statLocName.
    Init();
    // Until a part is given it shows its name and empty bars.
    statName->SetText(statLocName);
    for (const auto& bar : {currentPointsBarImage, currentLvlStatFill, nextLvlStatFill}) bar->SetFillAmount(0);
}

void UIShipPartUpgrade::Init() {
    Boot::Localization().OnChanged.Add(this, &UIShipPartUpgrade::UpdateLocalization);
    UpdateLocalization();
}

void UIShipPartUpgrade::Setup(UIShipPartUpgradeData data) {
    _shipPartUpgradeData = std::move(data);
    // The new part may name another stat, so the strings are loaded before Refresh draws them. If
    // the node is inactive Refresh returns at once, and the stored part is drawn by a later
    // Refresh.
    UpdateLocalization();
    Refresh();
}

void UIShipPartUpgrade::UpdateLocalization() {
    // Without a part, or with one that has no key, the strength label stands in. This method only
    // stores strings; Refresh and UpdateSkipTexts put them on the widgets.
    const bool named = _shipPartUpgradeData && !_shipPartUpgradeData->PartStatNameLocKey.empty();
    statLocName = Loc(named ? _shipPartUpgradeData->PartStatNameLocKey : std::string("work_shop_strength"));
    timerDayLoc = Loc("work_shop_time_day");
    timerHourLoc = Loc("work_shop_time_hour");
    timerMinLoc = Loc("work_shop_time_min");
}

void UIShipPartUpgrade::Refresh() {
    if (!GetNode().IsActiveInTree() || !_shipPartUpgradeData || _shipPartUpgradeData->PartLevelsData.empty()) return;
    // Drops the subscription of an earlier Refresh, so that the Add below cannot register the tick
    // a second time.
    StopTicking();
    const auto& levels = _shipPartUpgradeData->PartLevelsData;
    const PartLevelState& part = _shipPartUpgradeData->PartLevelState;
    // Levels count from 0, so five entries give a last level of 4. At that level next equals
    // current, which keeps the index into levels in range.
    maxPartLvl = static_cast<int>(levels.size()) - 1;
    currentPartLvl = part.GetLevel(BackendServices::PlayerData());
    nextPartLvl = currentPartLvl < maxPartLvl ? currentPartLvl + 1 : currentPartLvl;
    if (currentPartLvl < maxPartLvl) {
        if (part.IsUpgrading(BackendServices::PlayerData())) {
            state = State::Upgrading;
            // The flag is set before the first UpdateSkipTexts, because that call may find the
            // time already over and must then be able to unsubscribe.
            CoreServices::Tickable().SecondTick.Add(this, &UIShipPartUpgrade::Tick);
            _ticking = true;
            UpdateSkipTexts();
        } else {
            state = State::Ready;
        }
    } else {
        state = State::MaxLvl;
    }
    // A missing price, or one that is not money, becomes a default MoneyPrice.
    const auto* price = levels[nextPartLvl]->Price ? levels[nextPartLvl]->Price->As<MoneyPrice>() : nullptr;
    upgradePrice = price ? *price : MoneyPrice();

    UpdateIndicators();
    // All three are switched off first, so whatever the last state showed is gone and just one
    // comes back on.
    upgradeStartButton->GetNode().SetActive(false);
    upgradeSkipButton->GetNode().SetActive(false);
    upgradeMaxLvlImage->SetActive(false);
    switch (state) {
        case State::MaxLvl: upgradeMaxLvlImage->SetActive(true); break;
        case State::Upgrading: upgradeSkipButton->GetNode().SetActive(true); break;
        case State::Ready:
            upgradeStartButton->GetNode().SetActive(true);
            upgradeStartPriceText->SetText(Format("{0}", upgradePrice.Value));
            break;
        default: throw std::out_of_range("state");
    }
}

void UIShipPartUpgrade::UpdateIndicators() {
    const auto& levels = _shipPartUpgradeData->PartLevelsData;
    statName->SetText(statLocName);
    // Level 2 with a last level of 4 fills half the bar. A part with a single level counts as
    // full, which also avoids dividing by zero.
    currentPointsBarImage->SetFillAmount(maxPartLvl > 0 ? static_cast<float>(currentPartLvl) / maxPartLvl : 1.0f);

    const PartLevelData& now = *levels[currentPartLvl];
    const double c = now.GetFloatValue(), d = levels[nextPartLvl]->GetFloatValue();
    double shownC = c, shownD = d;
    // The type of the current level picks the formula for both bars. A hull value of 300 against a
    // reference of 600 fills 0.5.
    if (dynamic_cast<const HullLevelData*>(&now)) {
        const double m = ReferenceOf(Part::Hull);
        currentLvlStatFill->SetFillAmount(static_cast<float>(c / m));
        nextLvlStatFill->SetFillAmount(static_cast<float>(d / m));
    } else if (dynamic_cast<const SailLevelData*>(&now)) {
        const double m = ReferenceOf(Part::Sail);
        // Squaring spreads out values close to the reference: 0.9 of it fills 0.81, and 0.8 fills
        // 0.64.
        currentLvlStatFill->SetFillAmount(static_cast<float>((c / m) * (c / m)));
        nextLvlStatFill->SetFillAmount(static_cast<float>((d / m) * (d / m)));
    } else if (dynamic_cast<const HandweelLevelData*>(&now)) {
        const double m = ReferenceOf(Part::Wheel);
        // For the wheel a smaller value is better, so the ratio is turned over: a reference of
        // 2000 and a value of 4000 fill 0.5. The text shows thousandths of the value, 4000 as 4.
        currentLvlStatFill->SetFillAmount(static_cast<float>(m / c));
        nextLvlStatFill->SetFillAmount(static_cast<float>(m / d));
        shownC = ShipParamsForUI::Rounded(c / 1000, 1);
        shownD = ShipParamsForUI::Rounded(d / 1000, 1);
    } else {
        throw std::invalid_argument("this.shipPartUpgradeData.PartLevelsData is of unknown type!");
    }
    // Taken from the numbers as shown, so the difference agrees with the text: 4.5 now and 4 next
    // give -0.5. A negative number brings its own sign, and only the others get a plus.
    const float diff = ShipParamsForUI::Rounded(shownD - shownC, 2);
    if (currentPartLvl < maxPartLvl) {
        const std::string difference = diff < 0 ? Format("{0}", diff) : Format("+{0}", diff);
        statValues->SetText(Format("{0} / <color=#FBC459FF>{1}</color> <color=#79F22FFF>({2})</color>",
                                   static_cast<float>(shownC), static_cast<float>(shownD), difference));
    } else {
        statValues->SetText(Format("{0}", static_cast<float>(shownC)));
    }
}

void UIShipPartUpgrade::UpdateSkipTexts() {
    if (!_shipPartUpgradeData || !_shipPartUpgradeData->PartLevelState.Time) return StopTicking();
    const PartLevelData& next = *_shipPartUpgradeData->PartLevelsData.at(nextPartLvl);
    const TimeSpan remaining = *_shipPartUpgradeData->PartLevelState.Time - BackendServices::PlayerData().Now();
    const int price = GetActualSkipPrice(next);
    // A tick can come after the end, when the remainder is negative, so the clock is held at zero.
    const int minutes = std::max(0, remaining.Minutes()), seconds = std::max(0, remaining.Seconds());
    if (remaining.Days() > 0) {
        remainSkipTimeText->SetText(Format(timerDayLoc, remaining.Days(), remaining.Hours(), minutes, seconds));
    } else if (remaining.Hours() > 0) {
        remainSkipTimeText->SetText(Format(timerHourLoc, remaining.Hours(), minutes, seconds));
    } else {
        remainSkipTimeText->SetText(Format(timerMinLoc, minutes, seconds));
    }
    remainSkipPriceText->SetText(Format("{0}", price));
    if (remaining.TotalSeconds() <= 0) {
        // Ticking stops before the events go out, so the end is not reported again a second later,
        // and a listener that calls Refresh starts without a subscription.
        StopTicking();
        PartUpgradeTimeEnd.Raise(*this);
        CoreServices::EventsManager().Raise(EventLogic::UpgradeTimeEnd);
    }
}

int UIShipPartUpgrade::GetActualSkipPrice(const PartLevelData& next) const {
    return _shipPartUpgradeData ? PartUpgradeSkipPrice(_shipPartUpgradeData->PartLevelState, next) : 0;
}

bool UIShipPartUpgrade::WaitButton() const {
    // The last press starts at -1, so at time 0 a full second seems to have passed and the answer
    // is true.
    return GetEngine().Time().now - _lastTimeClick > ClickPause;
}

void UIShipPartUpgrade::OnUpgradeStartClick() {
    _lastTimeClick = GetEngine().Time().now;
    // Passes on the price found by the last Refresh. The state here does not change until the next
    // Refresh.
    PartUpgradeStart.Raise(*this, upgradePrice);
}

void UIShipPartUpgrade::OnUpgradeSkipClick() {
    if (!_shipPartUpgradeData) return;
    _lastTimeClick = GetEngine().Time().now;
    const PartLevelData& next = *_shipPartUpgradeData->PartLevelsData.at(nextPartLvl);
    const auto* instant = next.Instant ? next.Instant->As<MoneyPrice>() : nullptr;
    // The amount is worked out anew at the press, as it depends on the time left. The currency
    // comes from the next level's instant price, or is gold when that is not money.
    PartUpgradeSkip.Raise(
        *this, MoneyPrice(instant ? instant->Kind : std::string(MoneyKinds::Gold), GetActualSkipPrice(next)));
}

void UIShipPartUpgrade::OnHide() {
    StopTicking();
}

void UIShipPartUpgrade::StopTicking() {
    // Clearing the flag while reading it makes repeated calls harmless, such as OnHide after the
    // timer has ended.
    if (!std::exchange(_ticking, false)) return;
    if (auto* tickable = CoreServices::Find<ITickable>()) tickable->SecondTick.Remove(this, &UIShipPartUpgrade::Tick);
}

}  // namespace Quorvane
