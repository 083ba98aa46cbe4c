#pragma once

#include "battle/client/ActionController.h"

namespace Client::Battle {

/// The client's hub for one battle.
// TODO: only what ships ask of it is here.
class BattleController {
public:
    explicit BattleController(Moravel::Plugin::ServerWorld& world) : _actions(world) {}

    ActionController& Actions() { return _actions; }

private:
    ActionController _actions;
};

}  // namespace Client::Battle
