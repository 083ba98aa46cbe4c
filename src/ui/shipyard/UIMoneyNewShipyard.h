#pragma once

#include "ui/port/UIMoney.h"

namespace Quorvane {

/// The shipyard's balance bar. Each queue answer carries the player's balances, and this bar writes them into the
/// player document before it shows them. It follows the document only while it is shown.
class UIMoneyNewShipyard : public UIMoney {
public:
    /// A zero shows the stored value instead.
    void RefreshAmounts(int gold, int silver, int ruby);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ButtonBinding() override;
    void ButtonUnBinding() override;
};

void Lay(UIMoneyNewShipyard& bar, Node& root);

}  // namespace Quorvane
