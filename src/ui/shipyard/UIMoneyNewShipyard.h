#pragma once

#include "platform/widgets/AllWidgets.h"
#include "ui/port/UIMoney.h"

namespace Quorvane {

/// The shipyard's balance bar. Each queue answer carries the player's balances, and this bar writes them into the
/// player document before it shows them.
class UIMoneyNewShipyard : public UIMoney {
public:
    // Set by the layout.
    Ref<Text> goldText, silverText, pointText;
    Ref<Button> btn;

    /// A zero shows the stored value instead.
    void RefreshAmounts(int gold, int silver, int ruby);
    void InitValues(int gold, int silver, int ruby);
    virtual void ButtonBinding();
    virtual void ButtonUnBinding();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowStored();
};

void Lay(UIMoneyNewShipyard& bar, Node& root);

}  // namespace Quorvane
