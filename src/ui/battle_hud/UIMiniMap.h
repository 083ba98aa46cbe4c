#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIMiniMap : public BaseUI {
public:
    void Init() {}
    void Deinit() {}
    void AssignMapSprite(const auto&) {}
};

}  // namespace Quorvane
