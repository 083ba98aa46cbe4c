#pragma once

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

// TODO: a shell.
class UIMainHeader : public BaseUI {
public:
    Ref<Button> CheatsButton;
};

}  // namespace Quorvane
