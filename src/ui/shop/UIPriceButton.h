#pragma once

#include <functional>

#include "core/ModelNames.h"
#include "model/ModelFwd.h"
#include "ui/theme/Buttons.h"

namespace Moravel::Models {
struct MoneyPrice;
}

namespace Quorvane {

/// A button that shows a price in game currency.
class UIPriceButton : public Component {
public:
    // Set by the layout.
    Ref<Platform::Button> button;
    Ref<Text> priceText;
    Ref<Image> currencyImage;

    Ref<Platform::Button> Button() const { return button; }
    /// A price that is not money is logged, and shown as none is: as a dash.
    void Init(Models::PricePtr price, std::function<void()> onClick = {});

private:
    void OnCreate() override;
    void OnClick();
    void SetMoneyPrice(const Models::MoneyPrice* price);

    std::function<void()> _onButtonClick;
    Models::PricePtr _price;
};

/// `Theme::PriceButton` with a `UIPriceButton` on it. Without a key it shows the price alone.
Theme::Made<UIPriceButton> AddPriceButton(Theme::Parent parent, std::string_view key,
                                          const Theme::ButtonOptions& options = {});

}  // namespace Quorvane
