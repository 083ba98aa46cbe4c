/*
 * Queues sunk ships and announces them one at a time. `AddKill` only appends; the `Check` routine,
 * started whenever the indicator is enabled, takes ships from the front and shows each for
 * `ShowSeconds`. Disabling ends the current announcement and drops the waiting ones.
 */
#include "ui/battle_hud/UIKillIndicator.h"

#include "battle/Player.h"
#include "battle/ships/Ship.h"
#include "model/builders/ShipDummy.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/framework/UISound.h"

namespace Quorvane {
namespace {

constexpr double CheckSeconds = 0.5;
constexpr double ShowSeconds = 3;

}  // namespace

void UIKillIndicator::OnSpawn() {
    shipNameText->SetText({});
    playerNameText->SetText({});
    shipIconImage->SetSprite({});
    indicatorCanvasGroup->alpha = 0;
    _killQueue.clear();
}

void UIKillIndicator::OnDisable() {
    // `EndShow` writes to the canvas group, so it is skipped when there is none.
    if (indicatorCanvasGroup) EndShow();
    _killQueue.clear();
    BaseUI::OnDisable();
}

void UIKillIndicator::AddKill(Ship& ship) {
    _killQueue.emplace_back(ship);
}

Routine UIKillIndicator::Check() {
    while (true) {
        if (_killQueue.empty()) {
            co_await Wait::Seconds(CheckSeconds);
        } else if (StartShow()) {
            // A refused ship causes no wait, and the next one is tried at once. This cannot loop
            // forever, because `StartShow` removes an entry each time and an empty queue waits.
            co_await Wait::Seconds(ShowSeconds);
            EndShow();
        }
    }
}

bool UIKillIndicator::StartShow() {
    const Ref<Ship> victim = _killQueue.front();
    // Removed before the checks, so a ship that cannot be shown does not block those behind it.
    _killQueue.pop_front();
    if (!victim || !victim->HasDummy() || !victim->Player()) return false;

    SetupWidgets(*victim);
    if (showAnimator) showAnimator->Play("ShowSequence");
    UISound::Post("UI_BattleKill");
    return true;
}

void UIKillIndicator::SetupWidgets(const Ship& victim) {
    shipNameText->SetText(victim.ShipName());
    playerNameText->SetText(victim.PlayerName());
    shipIconImage->SetSprite(PresentationServices::ViewData().ShipIcon(victim.Dummy().Id));
}

void UIKillIndicator::EndShow() {
    indicatorCanvasGroup->alpha = 0;
    if (showAnimator) showAnimator->Play("Empty");
}

}  // namespace Quorvane
