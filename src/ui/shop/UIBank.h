#pragma once

#include <array>

#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"
#include "ui/shop/BankMode.h"

namespace Quorvane {

class FreeGoldInBank;
class UICurrencyBank;

/// The port's shop: six tabs of sales, gold, silver, chests, rubies and items, all for game currency.
class UIBank : public BaseUICloseable {
public:
    using BankMode = Quorvane::BankMode;

    // Set by the layout.
    Ref<Button> backButton;
    Ref<Toggle> salesButton, goldButton, silverButton, chestsButton, rubyButton, itemsButton;
    Ref<Node> panelSales, panelGold, panelSilver, panelChests, panelRuby, panelItems;
    Ref<UICurrencyBank> goldBank, silverBank;
    Ref<FreeGoldInBank> freeGold;

    void SetCategory(BankMode category);
    /// "sales", "gold", "silver", "chest", "point" or "items"; any other key changes nothing.
    void SetCategory(const std::string& category);
    /// The tab that is on.
    std::optional<BankMode> Category() const;

protected:
    void OnCreate() override;
    void HandleHardwareBackButton(FlagEventArgs& press) override;

private:
    struct Tab {
        BankMode mode;
        std::string_view key;
        Ref<Toggle> toggle;
        Ref<Node> panel;
    };
    std::array<Tab, 6> Tabs() const;
};

void Lay(UIBank& bank, Node& root);

}  // namespace Quorvane
