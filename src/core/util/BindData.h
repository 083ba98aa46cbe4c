#pragma once

#include "core/Game.h"

namespace Platform {
class Selectable;
}

namespace Quorvane {

/// One control, and the key that it is bound under.
template <class T>
struct BindData {
    T atom{};
    Ref<Selectable> selectableObject;
    bool waitHandle = false;
};

}  // namespace Quorvane
