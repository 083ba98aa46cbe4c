#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

class Ship;

// TODO: a shell.
class UIDeath : public BaseUI {
public:
    void Init(Ship* killer, bool forRespawn) {}
    void OnBattleFinished() {}
};

}  // namespace Quorvane
