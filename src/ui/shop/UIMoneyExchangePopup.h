#pragma once

#include "core/ModelNames.h"
#include "model/rest/StaticRecords.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

// TODO: a shell.
class UIMoneyExchangePopup : public BaseUICloseable {
public:
    void Init(int /*fullTargetValue*/, Rest::ExchangePriceType /*priceSource*/, Rest::ExchangePriceType /*priceTarget*/,
              std::function<void(bool)>) {}
};

}  // namespace Quorvane
