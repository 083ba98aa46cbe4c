#pragma once

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// The gold tab's entry that gives gold for a watched video, shown while the backend has views left.
class FreeGoldInBank : public BaseUIBehaviour {
public:
    // Set by the layout.
    Ref<Button> button;
    Ref<Node> entry;

    void CheckGold();
    void Check();
    void GetFreeGold();

protected:
    void OnCreate() override;
};

}  // namespace Quorvane
