#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIDamageDirection : public BaseUI {
public:
    void Damage(float angle) {}
};

}  // namespace Quorvane
