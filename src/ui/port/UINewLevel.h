#pragma once

#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UINewLevel : public BaseUICloseable {
public:
    void SetValues(int /*level*/, int /*gold*/, int /*silver*/, int /*point*/) {}
};

}  // namespace Quorvane
