#pragma once

#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"
#include "ui/framework/UIEnums.h"

namespace Quorvane {

/// Advertises the corsair's patent, which the bank sells.
class UICorsairOffer : public BaseUICloseable {
public:
    // Set by the layout.
    Ref<Button> buyButton;
    Ref<Button> closeButton;
    UIEnums buyKey = UIEnums::UICorsairOffer_Buy;
    UIEnums closeKey = UIEnums::UICorsairOffer_Close;

protected:
    void OnSpawn() override;
};

/// The same above the other windows, under control keys of its own.
class CorsairBuyPopUp : public UICorsairOffer {};

void Lay(UICorsairOffer& window, Node& root);
void Lay(CorsairBuyPopUp& window, Node& root);

}  // namespace Quorvane
