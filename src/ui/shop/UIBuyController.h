#pragma once

#include <functional>
#include <string>

#include "backend/actions/ActionBase.h"
#include "core/components/BaseObj.h"

namespace Moravel::Models {
struct MoneyPrice;
}

namespace Quorvane {

/// Buys the items of the shop "orders" with game currency, and sends a player who lacks the money where to get it.
class UIBuyController : public BaseObj {
public:
    /// Runs the purchase on the backend behind the wait overlay, which holds back further taps until the answer.
    void BuyProductForVirtual(const std::string& codeName, ActionCallback callback);

    /// Silver that is short opens the exchange for the whole price, and `retry` runs once it has been exchanged. Any
    /// other currency gets the dialog whose link opens the bank on that currency's tab.
    static void NotEnoughMoney(const Models::MoneyPrice& price, std::function<void()> retry);
    /// The dialog alone.
    static void ShowNoMoneyDialog(const std::string& bankTab);
};

}  // namespace Quorvane
