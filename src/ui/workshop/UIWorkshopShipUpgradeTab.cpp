/*
 * Runs the hull, sail and wheel panels of the workshop and the tab that holds them. The tab
 * fetches the data of a part from the workshop and passes it to that part's panel through Init;
 * the panel works out levels, prices and bar lengths, and follows a running upgrade on the second
 * tick. Presses and the end of the timer travel the other way, as events from the panel that the
 * tab raises again as its own. Nothing is bought here. Listeners are added when the tab is enabled
 * and removed when it is disabled.
 */
#include "ui/workshop/UIWorkshopShipUpgradeTab.h"

#include <cmath>

#include "backend/BackendServices.h"
#include "base/Format.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "core/localization/Localization.h"
#include "core/ticks/Tickable.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "platform/tween/Tween.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/shipyard/ShipParamsForUI.h"
#include "ui/shop/UIPriceButton.h"
#include "ui/workshop/UIWorkshop.h"
#include "ui/workshop/WorkshopAnimations.h"
#include "ui/workshop/WorkshopInfoPanels.h"

namespace Quorvane {

using namespace Models;

// Shows the two largest units that matter. With 1 day, 3 hours and 20 minutes left it gives the
// days and hours and drops the minutes; with 3 hours and 20 minutes it gives both of those.
std::string PartUpgradeTimeText(TimeSpan remaining) {
    if (remaining.Days() > 0) {
        return Format("{0}{1}:{2}{3}", remaining.Days(), Loc("time_day_reduction"), remaining.Hours(),
                      Loc("time_hour_reduction"));
    }
    if (remaining.Hours() > 0) {
        return Format("{0}{1}:{2}{3}", remaining.Hours(), Loc("time_hour_reduction"), remaining.Minutes(),
                      Loc("time_min_reduction"));
    }
    // A time that has already passed gives negative parts, which skip both branches above and are
    // held at zero here. The seconds carry no unit mark.
    return Format("{0}{1}:{2}", std::max(0, remaining.Minutes()), Loc("time_min_reduction"),
                  std::max(0, remaining.Seconds()));
}

// Returns 0 whenever there is nothing to charge for: the level has no instant price in money, no
// end time is set, the time has run out, or the level takes no time. The result is rounded up to a
// whole number.
int PartUpgradeSkipPrice(const PartLevelState& state, const PartLevelData& next) {
    const auto* instant = next.Instant ? next.Instant->As<MoneyPrice>() : nullptr;
    if (!instant || !state.Time) return 0;
    const double left = (*state.Time - BackendServices::PlayerData().Now()).TotalSeconds();
    if (left <= 0 || next.Upgradetime <= 0) return 0;
    const double ratio = state.GetRatio(BackendServices::PlayerData(), next);
    return std::max(0, static_cast<int>(std::ceil(instant->Value / ratio)));
}

// The panel

void UIWorkshopShipUpgradePanel::OnCreate() {
    UIServices::UIManager().Bind(upgradeButton->Button(), upgradeButtonEnum, [this] { OnUpgradeStartClick(); });
    UIServices::UIManager().Bind(skipButton->Button(), speedUpButtonEnum, [this] { OnUpgradeSkipClick(); });
}

void UIWorkshopShipUpgradePanel::OnDestroy() {
    DeInit();
    // The manager is looked up with Find and may be gone by the time the panel is destroyed, so
    // the bindings are released only if it is still there.
    if (auto* manager = CoreServices::Find<UIManager>()) {
        manager->UnBind(upgradeButtonEnum);
        manager->UnBind(speedUpButtonEnum);
    }
}

// Finds the highest final value of a part among all ships, which becomes the full length of the
// bars. If the last hull levels of three ships are 300, 450 and 400, it returns 450. A part
// without levels counts as 0.
float UIWorkshopShipUpgradePanel::LargestLastLevel(WorkshopTab mode) {
    float largest = 0;
    for (const auto& [id, ship] : BackendServices::CommonData().ShipsMap) {
        const auto last = [](const auto& part) {
            return part.Levels.empty() ? 0.0f : part.Levels.back().GetFloatValue();
        };
        switch (mode) {
            case WorkshopTab::Hull: largest = std::max(largest, last(ship.Hull)); break;
            case WorkshopTab::Sail: largest = std::max(largest, last(ship.Sail)); break;
            case WorkshopTab::Wheel: largest = std::max(largest, last(ship.Handweel)); break;
            default: throw std::out_of_range("_upgradeMode");
        }
    }
    return largest;
}

float UIWorkshopShipUpgradePanel::MaxStatOf(WorkshopTab mode) const {
    switch (mode) {
        case WorkshopTab::Hull: return _maxStatHull;
        case WorkshopTab::Sail: return _maxStatSail;
        case WorkshopTab::Wheel: return _maxStatWheel;
        default: throw std::out_of_range("_upgradeMode");
    }
}

void UIWorkshopShipUpgradePanel::Init(const UIShipPartUpgradeData& data, WorkshopTab mode) {
    upgradeMode = mode;
    _shipPartUpgradeData = data;
    // Going through every ship is done on the first Init only, and the three maxima are kept after
    // that. They would not follow a later change to the ship data.
    if (!_maxStatFind) {
        _maxStatFind = true;
        _maxStatHull = LargestLastLevel(WorkshopTab::Hull);
        _maxStatSail = LargestLastLevel(WorkshopTab::Sail);
        _maxStatWheel = LargestLastLevel(WorkshopTab::Wheel);
    }
    Refresh();
}

void UIWorkshopShipUpgradePanel::Refresh() {
    // Drops the old tick subscription first, so repeated calls never leave more than one behind.
    DeInit();
    const auto& levels = _shipPartUpgradeData.PartLevelsData;
    if (levels.empty()) return;
    const PlayerData& player = BackendServices::PlayerData();
    const PartLevelState& state = _shipPartUpgradeData.PartLevelState;

    // Levels count from zero: with five entries the last is 4. At level 2 the next is 3, while at
    // 4 the next stays 4, so the lookups below remain inside the list.
    _maxPartLvl = static_cast<int>(levels.size()) - 1;
    _currentPartLvl = state.GetLevel(player);
    _nextPartLvl = _currentPartLvl < _maxPartLvl ? _currentPartLvl + 1 : _currentPartLvl;
    _nextLevelPart = levels.at(_nextPartLvl);
    const auto* money = _nextLevelPart->Price ? _nextLevelPart->Price->As<MoneyPrice>() : nullptr;
    _upgradePrice = money ? *money : MoneyPrice();
    upgradeButton->Init(_nextLevelPart->Price);

    const bool upgrading = state.IsUpgrading(player);
    maxLevelButton->SetActive(_currentPartLvl >= _maxPartLvl);
    upgradeButton->GetNode().SetActive(!upgrading && _currentPartLvl < _maxPartLvl);
    skipButton->GetNode().SetActive(upgrading);
    if (upgrading) {
        CoreServices::Tickable().SecondTick.Add(this, &UIWorkshopShipUpgradePanel::UpdateTimer);
        // Set before UpdateSkipButton, which may find the time already over and call DeInit;
        // without the flag DeInit would return early and leave the subscription in place.
        _ticking = true;
        UpdateSkipButton();
    }

    // On the last level both values are the same, so the two bars reach the same length and the
    // text shows a single number. Otherwise 100 and 120 read as 100 / 120 (+20).
    _cashedCurrentValue = levels.at(_currentPartLvl)->GetFloatValue();
    _cashedNextValue = levels.at(_nextPartLvl)->GetFloatValue();
    const float maximum = MaxStatOf(upgradeMode);
    PlayFillAnimation(*currentLevelFill, _cashedCurrentValue, maximum, YellowLineFillDuration, yellowAnimationCurve);
    PlayFillAnimation(*nextLevelFill, _cashedNextValue, maximum, GreenLineFillDuration, greenAnimationCurve);
    if (_currentPartLvl < _maxPartLvl) {
        amountText->SetText(Format("{0} / <color=#FBC459FF>{1}</color> <color=#79F22FFF>({2}{3})</color>",
                                   _cashedCurrentValue, _cashedNextValue, "+",
                                   ShipParamsForUI::Rounded(_cashedNextValue - _cashedCurrentValue, 3)));
    } else {
        amountText->SetText(Format("{0}", _cashedCurrentValue));
    }
}

void UIWorkshopShipUpgradePanel::UpdateTimer() {
    UpdateSkipButton();
}

void UIWorkshopShipUpgradePanel::UpdateSkipButton() {
    const PartLevelState& state = _shipPartUpgradeData.PartLevelState;
    if (!state.Time || !_nextLevelPart) return DeInit();
    const TimeSpan remaining = *state.Time - BackendServices::PlayerData().Now();
    // The full price: a press charges only the share of the time that is left.
    skipButton->Init(_nextLevelPart->Instant);
    if (scipTimerText) scipTimerText->SetText(PartUpgradeTimeText(remaining));
    if (remaining.TotalSeconds() <= 0) {
        // The subscription is dropped before the events go out. A listener may call Init and start
        // a new timer, and a DeInit after the events would stop that one too.
        DeInit();
        PartUpgradeTimeEnd.Raise();
        CoreServices::EventsManager().Raise(EventLogic::UpgradeTimeEnd);
    }
}

void UIWorkshopShipUpgradePanel::OnUpgradeStartClick() {
    PartUpgradeStart.Raise(_upgradePrice, upgradeMode);
}

void UIWorkshopShipUpgradePanel::OnUpgradeSkipClick() {
    if (!_nextLevelPart) return;
    // The amount is worked out at the moment of the press, not taken from the button. Without an
    // instant price the kind falls back to gold and the amount is 0.
    const auto* instant = _nextLevelPart->Instant ? _nextLevelPart->Instant->As<MoneyPrice>() : nullptr;
    MoneyPrice price(instant ? instant->Kind : std::string(MoneyKinds::Gold), GetActualSkipPrice(*_nextLevelPart));
    PartUpgradeSkip.Raise(price, upgradeMode);
}

int UIWorkshopShipUpgradePanel::GetActualSkipPrice(const PartLevelData& nextLevelPart) const {
    return PartUpgradeSkipPrice(_shipPartUpgradeData.PartLevelState, nextLevelPart);
}

// Does nothing when the panel is not ticking, so it may be called any number of times, as Refresh,
// OnDisable and OnDestroy do.
void UIWorkshopShipUpgradePanel::DeInit() {
    if (!std::exchange(_ticking, false)) return;
    if (auto* tickable = CoreServices::Find<ITickable>())
        tickable->SecondTick.Remove(this, &UIWorkshopShipUpgradePanel::UpdateTimer);
}

void UIWorkshopShipUpgradePanel::RestFillValues() {
    // Running tweens are stopped first, or they would go on writing their own values over the
    // zeros.
    KillTweens(*currentLevelFill);
    KillTweens(*nextLevelFill);
    currentLevelFill->SetValue(0);
    nextLevelFill->SetValue(0);
}

// The tab

SkinsUIMapper::SailsEffectsMap UIWorkshopShipUpgradeTab::ConvertModeToStat(WorkshopTab mode) {
    using enum SkinsUIMapper::SailsEffectsMap;
    // Any mode other than Wheel and Sail is shown as Health, whereas MaxStatOf throws for a mode
    // it does not know.
    if (mode == WorkshopTab::Wheel) return TurnTime;
    return mode == WorkshopTab::Sail ? MaxSpeed : Health;
}

void UIWorkshopShipUpgradeTab::SetHeader() {
    infoPanel->SetHeader(UIServices::UI().Workshop->shipForUI().nameOfShip);
}

void UIWorkshopShipUpgradeTab::OnEnable() {
    SetHeader();
    UIWorkshop& workshop = *UIServices::UI().Workshop;
    for (const auto& holder : upgradePanelHolders) {
        UIWorkshopShipUpgradePanel& panel = *holder.UpgradePanel;
        // Emptying the bars before Init makes them grow from zero each time the tab opens. The
        // tab's Refresh leaves this out.
        panel.RestFillValues();
        panel.Init(workshop.GetPartData(holder.Mode), holder.Mode);
        panel.PartUpgradeStart.Add(*this,
                                   [this](MoneyPrice price, WorkshopTab mode) { PartUpgradeStart.Raise(price, mode); });
        panel.PartUpgradeSkip.Add(*this,
                                  [this](MoneyPrice price, WorkshopTab mode) { PartUpgradeSkip.Raise(price, mode); });
        panel.PartUpgradeTimeEnd.Add(*this, [this] { PartUpgradeFinished.Raise(); });
        infoPanel->UpdateInfoOfStat(ConvertModeToStat(holder.Mode), panel.GetCurrentValue());
    }
}

void UIWorkshopShipUpgradeTab::OnDisable() {
    for (const auto& holder : upgradePanelHolders) {
        if (!holder.UpgradePanel) continue;
        holder.UpgradePanel->DeInit();
        // Pairs with the Add calls in OnEnable. Without it every reopening would add another set
        // of listeners, and one press would be passed on several times.
        holder.UpgradePanel->PartUpgradeStart.RemoveAll(*this);
        holder.UpgradePanel->PartUpgradeSkip.RemoveAll(*this);
        holder.UpgradePanel->PartUpgradeTimeEnd.RemoveAll(*this);
    }
}

void UIWorkshopShipUpgradeTab::Refresh() {
    // A hidden tab is skipped, since OnEnable loads the current data when it is shown. The
    // listeners are left as they are.
    if (!GetNode().IsActiveInTree()) return;
    SetHeader();
    UIWorkshop& workshop = *UIServices::UI().Workshop;
    for (const auto& holder : upgradePanelHolders) {
        holder.UpgradePanel->Init(workshop.GetPartData(holder.Mode), holder.Mode);
        infoPanel->UpdateInfoOfStat(ConvertModeToStat(holder.Mode), holder.UpgradePanel->GetCurrentValue());
    }
}

void UIWorkshopShipUpgradeTab::PlayShipUpgradeAppearAnimation() {
    shipUpgradeTabAnimations->PlayAppearAnimation();
}

}  // namespace Quorvane
