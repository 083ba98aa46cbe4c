/*
 * Shows a consumable's stock and, during a cooldown, replaces it with a countdown. SetCooldown
 * starts a routine that redraws from the server's clock and ends by calling SetAmount, which
 * restores text, pictures and button from the stored amount.
 */
#include "ui/battle_hud/UIAbility.h"

#include "battle/BattleServices.h"
#include "battle/P2PNet.h"
#include "platform/tween/Tween.h"
#include "ui/battle_hud/HudHelpers.h"

namespace Quorvane {
namespace {

constexpr double CountdownStepSeconds = 0.2;
constexpr float PunchStrength = 1.1f;

/// Right across the wrap of the server's clock too.
int MillisecondsUntil(int serverTime) {
    // Unsigned subtraction wraps cleanly: from 2147483000 to an end of -2147483296 it gives 1000.
    return static_cast<int>(static_cast<unsigned>(serverTime) -
                            static_cast<unsigned>(BattleServices::Net().Client().ServerTime()));
}

}  // namespace

void UIAbility::SetAmount(int val) {
    _amount = val;
    const bool stocked = val > 0;
    SetButton(stocked);
    for (const auto& image : {back, icon}) SetVisible(image, stocked);
    for (const auto& image : {backEmpty, iconEmpty}) SetVisible(image, !stocked);
    text->SetText(std::to_string(std::max(val, 0)));
}

void UIAbility::SetButton(bool enabled) {
    button->SetInteractable(enabled);
    fill->SetFillAmount(0);
}

void UIAbility::SetCooldown(int endTime) {
    // Two countdowns at once would both write the text and the ring.
    _cooldown.Stop();
    _cooldown = StartRoutine(Cooldown(endTime));
}

void UIAbility::ResetCooldown() {
    _cooldown.Stop();
    SetButton(true);
}

Routine UIAbility::Cooldown(int endTime) {
    const int total = MillisecondsUntil(endTime);
    SetVisible(fill, true);
    SetButton(false);
    SetVisible(icon, total <= 0);
    SetVisible(iconEmpty, total > 0);

    for (int remaining = total; remaining > 0; remaining = MillisecondsUntil(endTime)) {
        const int seconds = remaining / 1000;
        text->SetText(_str.S(seconds / 60 % 60).A(":").A(seconds % 60).ToString());
        // The ring fills as time passes: with 7500 of 10000 ms left it stands at 0.25.
        fill->SetFillAmount(static_cast<float>(total - remaining) / static_cast<float>(total));
        co_await Wait::Seconds(CountdownStepSeconds);
    }
    SetAmount(_amount);
    Punch();
}

void UIAbility::Punch() {
    // The scale starts and ends at 1; halfway it is 1 + 1.1 * 1 * 0.5 = 1.55.
    Tween(*this, punchDuration, [this](float t) { SetScale(1 + PunchStrength * std::sin(t * Math::Pi) * (1 - t)); });
}

void UIAbilityMain::SetAmount(int val) {
    UIAbility::SetAmount(val);
    // Must follow the base call, which disables the button when the stock is empty.
    SetButton(true);
    text->SetColor(val > 0 ? Color{} : redColor);
}

}  // namespace Quorvane
