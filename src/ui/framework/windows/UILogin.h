#pragma once

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/widgets/Tapper.h"

namespace Quorvane {

/// The developers' log-in by name and password.
class UILogin : public BaseUIBehaviour {
public:
    // Set by the layout.
    Ref<InputField> inputLogin;
    Ref<InputField> inputPassword;
    Ref<Tapper> tapLogin;
    Ref<Text> textError;

    Event<> OnLogin;

    /// Shows the form, and logs in at once when it is already filled in.
    void Init();
    const std::string& Login() const { return inputLogin->GetText(); }
    const std::string& Password() const { return inputPassword->GetText(); }
    void SetError(std::string err) { textError->SetText(std::move(err)); }

private:
    bool IsFilledIn() const { return !Login().empty() && !Password().empty(); }
    void OnTapLogin();
};

void Lay(UILogin& form, Node& root);

}  // namespace Quorvane
