#pragma once

#include "core/ModelNames.h"
#include "model/rest/StaticRecords.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"
#include "ui/framework/PopupWindow.h"

namespace Quorvane {

/// The backend's answer to a join.
struct SocialAwardResponse {
    bool AwardApplied = false;
};

/// Invites the player to the community page for a reward, which the backend confirms. Every way out claims it.
class UISocialPopup final : public BaseUICloseable {
public:
    // Set by the layout.
    Ref<Button> enterButton, backgroundButton;
    Ref<Text> rewardValueText, titleText, messageText;

    void OnEnterClick();
    void OnBackgroundClick();
    /// Asks the backend for the reward, then hides.
    void GetReward();

protected:
    void OnShow() override;
    void OnHide() override;
    void HandleHardwareBackButton(FlagEventArgs& press) override;

private:
    void Localize();
    void OnAnswer(const std::string& answer);

    std::optional<Rest::PopupResponse> popup;
};

/// The prompt to bind the account to a social sign-in, offered by the port after a few battles.
class UILoginGoogle final : public PopupWindow<PopupWindowData> {
public:
    // Set by the layout.
    Ref<Node> requestWindow, successWindow, failWindow;
    Ref<Button> bind, bindAgain, buttonBack, outside;
    Ref<Toggle> checkBox;

    static constexpr char PPKeyFailCount[] = "GoogleLoginFailCount";
    static constexpr char PPKeyDontShow[] = "GoogleLoginDontShowMore";
    static constexpr char TemplatePath[] = "UILoginGoogle";

    void SuccessBind();
    void FailBind();
    void ClickOutsideTheWindow();

protected:
    void Init(const PopupWindowData& data) override;
    void Hide() override { GetNode().Destroy(); }
    void HandleHardwareBackButton(FlagEventArgs& press) override;

private:
    void OnBindClicked(Button& button);
    void ShowOnly(const Ref<Node>& panel);
};

void Lay(UISocialPopup& window, Node& root);
void Lay(UILoginGoogle& window, Node& root);

}  // namespace Quorvane
