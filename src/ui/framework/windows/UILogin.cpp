/*
 * Raises OnLogin from a form of two fields, at once when Init finds both filled and otherwise on a
 * tap, where an empty field brings an error text instead.
 */
#include "ui/framework/windows/UILogin.h"

#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"

namespace Quorvane {

void UILogin::Init() {
    SetError({});
    UIServices::UIManager().Bind(tapLogin, UIEnums::UILogin_OnClick, [this] { OnTapLogin(); });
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
