/*
 * Picks the panel for a control scheme and stands between it and the game. The panel's speed calls
 * end in `StoreSpeed`, which clamps, updates the panel and then raises both events; steering
 * passes through `OnTurn` unchanged.
 */
#include "ui/battle_hud/controls/BattleInputManager.h"

#include <algorithm>

#include "base/Enum.h"
#include "base/Log.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"

namespace Quorvane {

BattleInput& BattleInputManager::InitInput(TypeControl type) {
    const auto found = std::ranges::find_if(inputs, [type](const auto& input) { return input->Type() == type; });
    if (found == inputs.end()) Log::Error("Unknown input type {}", EnumName(type));
    // With an empty list `at` throws instead of reading past the end.
    _currentInput = found == inputs.end() ? inputs.at(0) : *found;

    _currentInput->Init(*this, Guard([this](float steer) { OnTurn(steer); }));
    // Compares with the panel chosen, not with the type asked for, so that the fallback panel is
    // switched on too.
    for (const auto& input : inputs) input->GetNode().SetActive(input->Type() == _currentInput->Type());
    return *_currentInput;
}

void BattleInputManager::SetEnabled(bool enable) {
    if (_currentInput) _currentInput->SetEnabled(enable);
}

void BattleInputManager::OnTurn(float steer) {
    Turn.Raise(steer);
    CoreServices::EventsManager().Raise(EventLogic::Steer, steer);
}

void BattleInputManager::StoreSpeed(float speed, float askedChange) {
    // The event still carries the change asked for: from 2, a change of 2 stores 3 and reports 2
    // with 3.
    _currentSpeedValue = Math::Clamp(speed, 0, GetMaxSpeed());
    if (_currentInput) _currentInput->ShowSpeed(_currentSpeedValue);
    SpeedChanged.Raise(_currentSpeedValue);
    CoreServices::EventsManager().Raise(EventLogic::Speed, askedChange, _currentSpeedValue);
}

}  // namespace Quorvane
