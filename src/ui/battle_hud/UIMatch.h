#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UIMatch : public BaseUICloseable {
public:
    void Init() {}
    void Deinit() {}
    void StartMatch(DateTime) {}
};

}  // namespace Quorvane
