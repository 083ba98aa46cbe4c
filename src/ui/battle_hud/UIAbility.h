#pragma once

namespace Quorvane {

// TODO: a shell.
class UIAbility {
public:
    void SetAmount(int) {}
    void SetCooldown(int) {}
};

}  // namespace Quorvane
