#pragma once

#include "backend/auth/ILoginForm.h"
#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/widgets/Tapper.h"

namespace Quorvane {

/// The developers' log-in by name and password.
class UILogin : public BaseUIBehaviour, public ILoginForm {
public:
    // Set by the layout.
    Ref<InputField> inputLogin;
    Ref<InputField> inputPassword;
    Ref<Tapper> tapLogin;
    Ref<Text> textError;

    /// Shows the form, and logs in at once when it is already filled in.
    void Init();
    const std::string& Login() const override { return inputLogin->GetText(); }
    const std::string& Password() const override { return inputPassword->GetText(); }
    void Close() override { Disable(); }
    void SetError(std::string err) { textError->SetText(std::move(err)); }

private:
    bool IsFilledIn() const { return !Login().empty() && !Password().empty(); }
    void OnTapLogin();
};

void Lay(UILogin& form, Node& root);

}  // namespace Quorvane
