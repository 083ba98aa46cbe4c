#include "ui/framework/windows/UILogin.h"

#include "core/App.h"
#include "ui/framework/UIManager.h"

namespace Quorvane {

void UILogin::Init() {
    SetError({});
    App::UIManager().Bind(tapLogin, UIEnums::UILogin_OnClick, [this] { OnTapLogin(); });
    Enable();
    if (IsFilledIn()) OnLogin.Raise();
}

void UILogin::OnTapLogin() {
    if (IsFilledIn()) {
        OnLogin.Raise();
    } else {
        SetError("Login or Password is empty");
    }
}

}  // namespace Quorvane
