#pragma once

#include "ui/battle_hud/controls/BattleInputSteering.h"
#include "ui/battle_hud/controls/ButtonSchemes.h"

namespace Quorvane {

/// Each scheme's layout fills the screen, and puts its controls in two children of these names.
constexpr std::string_view MoveGroupName = "Move";
constexpr std::string_view SteerGroupName = "Steer";

void Lay(BattleInputClassic& scheme, Node& root);
void Lay(BattleInputExperimental& scheme, Node& root);
void Lay(BattleInputHybrid& scheme, Node& root);
void Lay(BattleInputSteering& scheme, Node& root);

// The gauges, for the caller to place.
Node& AddSpeedometer(Node& parent, float height);
Node& AddRollometer(Node& parent);
Node& AddWindDial(Node& parent);

}  // namespace Quorvane
