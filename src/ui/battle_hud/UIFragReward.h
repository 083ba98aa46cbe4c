#pragma once

#include "core/components/BaseUI.h"
#include "platform/tween/Animator.h"
#include "platform/widgets/AllWidgets.h"

namespace Moravel::Models {
struct MoneyReward;
}

namespace Quorvane {

/// Shows for a moment what a kill has earned.
class UIFragReward : public BaseUI {
public:
    // Set by the layout. The animator's node is all that is seen.
    Ref<Animator> animator;
    Ref<Text> value;
    Ref<Image> moneyIcon;
    std::string stateName;
    float hideTimeout = 0;

    using BaseUI::Show;
    void Show(const Moravel::Models::MoneyReward& reward);
    void Stop() { animator->GetNode().SetActive(false); }

private:
    void OnSpawn() override { Stop(); }
};

void Lay(UIFragReward& popup, Node& root);

}  // namespace Quorvane
