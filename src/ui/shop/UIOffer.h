#pragma once

#include "platform/widgets/AllWidgets.h"
#include "ui/framework/PopupWindow.h"

namespace Quorvane {

class UIResorceView;

/// The popup finds the offer by itself.
struct UIOfferProductData : PopupWindowData {};

/// Shows what the starter offer holds and leads to the bank. It closes at once when no such offer is open.
class UIOffer : public PopupWindow<UIOfferProductData> {
public:
    // Set by the layout.
    Ref<UIResorceView> contents;
    Ref<Button> backButton;
    Ref<Button> closeButton;
    Ref<Button> buyButton;

protected:
    void Init(const UIOfferProductData& data) override;
    void Hide() override;
};

void Lay(UIOffer& popup, Node& root);

}  // namespace Quorvane
