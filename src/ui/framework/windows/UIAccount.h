#pragma once

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// Offers to link an account. No screen holds it yet.
class UIAccount : public BaseUI {
public:
    // Set by the layout.
    Ref<Button> buttonAddAcc;
    Ref<Text> text;

protected:
    void OnSpawn() override;
    void OnStart() override;
};

/// Asks which of two saved games to keep. Nothing shows it yet, and its buttons are not bound.
class UISelectAccountProgress : public BaseUI {
public:
    // Set by the layout.
    Ref<Button> button1GP;
    Ref<Button> button2Guest;
};

void Lay(UIAccount& panel, Node& root);
void Lay(UISelectAccountProgress& window, Node& root);

}  // namespace Quorvane
