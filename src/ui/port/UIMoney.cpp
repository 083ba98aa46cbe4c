/*
 * Keeps three balances on screen in step with the player's data, with one counter per currency.
 * Spawning binds the bank button, subscribes to data updates and fills the counters. A later
 * update compares each counter's target with the balance, then jumps to it or starts a count. The
 * count is a coroutine working on the same counter as the update handler, so the handler stops the
 * old one before starting another.
 */
#include "ui/port/UIMoney.h"

#include <cmath>

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "core/boot/Boot.h"
#include "model/PlayerData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/port/UIMoneyMain.h"

namespace Quorvane {

namespace {

/// The bank buttons of the three money panels.
enum MoneyButtonId { PlainPanel = 0, ShipyardPanel = 1, MainPanel = 2 };

}  // namespace

void UIMoney::OnSpawn() {
    // The fallback has to be settled before ButtonBinding, which passes `_btn` on.
    if (auto* own = GetNode().Get<Button>(); !_btn && own) _btn = *own;
    ButtonBinding();
    BackendServices::PlayerData().OnUpdate.Add(*this, [this](const std::string& path) { OnPlayerDataUpdate(path); });
    InitValues(0, 0, 0);
}

void UIMoney::OnDespawn() {
    BackendServices::PlayerData().OnUpdate.RemoveAll(*this);
    ButtonUnBinding();
}

void UIMoney::ButtonBinding() {
    UIServices::UIManager().Bind(_btn, UIEnums::UIMoney_btn, [] { UIServices::UI().ShowBank(); }, PlainPanel);
}

void UIMoney::ButtonUnBinding() {
    UIServices::UIManager().UnBind(UIEnums::UIMoney_btn, PlainPanel);
}

void UIMoneyMain::ButtonBinding() {
    UIServices::UIManager().Bind(_btn, UIEnums::UIMoney_btn, [] { UIServices::UI().ShowBank(); }, MainPanel);
}

void UIMoneyMain::ButtonUnBinding() {
    UIServices::UIManager().UnBind(UIEnums::UIMoney_btn, MainPanel);
}

// Zero means no override. An override lasts until the next data update, which moves the counter on
// to the real balance. Setting `display` and `max` together also ends a count in progress, since
// its loop breaks once they meet.
void UIMoney::InitValues(int overrideGold, int overrideSilver, int overrideRuby) {
    const std::array overrides{overrideGold, overrideSilver, overrideRuby};
    for (const Currency currency : {Gold, Silver, Ruby}) {
        Counter& counter = _counters[currency];
        counter.display = counter.max = overrides[currency] != 0 ? overrides[currency] : Balance(currency);
        Redraw(currency);
    }
}

void UIMoney::OnPlayerDataUpdate(const std::string&) {
    for (const Currency currency : {Gold, Silver, Ruby}) {
        Counter& counter = _counters[currency];
        const double balance = Balance(currency);
        // The target is compared, not the number on screen, so an update that leaves the balance
        // alone doesn't disturb a running count.
        if (counter.max > balance) {
            counter.routine.Stop();
            counter.display = counter.max = balance;
            Redraw(currency);
        } else if (counter.max < balance) {
            counter.max = balance;
            // With the default timings a rise from 100 to 1000 gives 900 / 1.8 * 0.02, a step of
            // about 10. A rise of 9 would give 0.1 and is lifted to 0.5.
            counter.step = std::max((balance - counter.display) / _animTimeSec * _animFreqSec, double{_minIncStep});
            counter.routine.Stop();
            if (GetNode().IsActive()) {
                counter.routine = Boot::StartCoRoutine(CountUp(Ref<UIMoney>(*this), currency));
            } else {
                counter.display = balance;
                Redraw(currency);
            }
        }
    }
}

const Ref<Text>& UIMoney::Label(Currency currency) const {
    switch (currency) {
        case Gold: return _goldCount;
        case Silver: return _silverCount;
        default: return _rubyCount;
    }
}

double UIMoney::Balance(Currency currency) {
    const auto& money = BackendServices::Backend().Player().Money;
    switch (currency) {
        case Gold: return money.Gold;
        case Silver: return money.Silver;
        default: return money.Point;
    }
}

void UIMoney::Redraw(Currency currency) {
    if (const auto& label = Label(currency)) label->SetText(fmt::format("{}", std::floor(_counters[currency].display)));
}

// On the shared host, so that it goes on while the panel is hidden.
Routine UIMoney::CountUp(Ref<UIMoney> panel, Currency currency) {
    while (panel) {
        // Fetched anew on each pass, because the panel may have gone during the wait.
        Counter& counter = panel->_counters[currency];
        if (counter.display >= counter.max) break;
        if (!UIServices::UI().PauseMoneyUpdate) {
            // A `DeltaTime` of 1/60 moves exactly one step, and a longer frame moves further. The
            // `min` below keeps the last move from passing the target.
            const double move = counter.step * 60 * panel->DeltaTime();
            counter.display = std::min(counter.display + move, counter.max);
            panel->Redraw(currency);
        }
        co_await Wait::Seconds(panel->_animFreqSec);
    }
}

}  // namespace Quorvane
