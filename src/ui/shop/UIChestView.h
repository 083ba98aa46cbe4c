#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

enum class ChestsType { bronze, gold, silver, vip };

// TODO: a shell.
class UIChestView : public BaseUICloseable {
public:
    void Init(ChestsType, bool /*fastOpen*/, bool /*force*/) {}
};

}  // namespace Quorvane
