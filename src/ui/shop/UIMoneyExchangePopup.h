#pragma once

#include <functional>

#include "core/ModelNames.h"
#include "model/rest/RestContracts.h"
#include "model/rest/StaticRecords.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

/// Offers to cover a shortfall of silver with gold, at the price of the static exchange tiers. The caller passes the
/// whole price of what it sells; the popup works out what is missing, and tells the caller whether it was exchanged.
class UIMoneyExchangePopup : public BaseUICloseable {
public:
    // Set by the layout.
    Ref<Button> buyButton;
    Ref<Button> toBankButton;
    Ref<Button> cancelButton;
    Ref<Button> backgroundButton;
    Ref<Text> silverValueText;
    Ref<Text> goldValueText;

    void Init(int fullTargetValue, Rest::ExchangePriceType priceSource, Rest::ExchangePriceType priceTarget,
              std::function<void(bool)> callback);

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void ExchangeMoney();
    void HandleSuccess(const Rest::ExchangeRequestResponse& response);
    void HandleError(const std::string& message);
    void ToBankClick();
    void SetButtonsInteractable(bool interactable);

    Rest::ExchangePriceType priceSource{};
    Rest::ExchangePriceType priceTarget{};
    int requiredAmountTarget = 0;
    std::function<void(bool)> callback;
    const Rest::ExchangeResponse* exchanger = nullptr;
};

void Lay(UIMoneyExchangePopup& popup, Node& root);

}  // namespace Quorvane
