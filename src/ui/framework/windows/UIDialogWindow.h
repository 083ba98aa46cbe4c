#pragma once

#include <functional>

#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

class IRewardView;
class UIResorceView;

/// The game's one message box. A request made while it is open replaces the one shown, callbacks and all. A button
/// hides the window and then runs its callback. The close button, a press on the background (where it is enabled) and
/// the back key are three ways of closing it, and each runs the close callback once.
class UIDialogWindow : public BaseUICloseable {
public:
    using Callback = std::function<void()>;

    // Set by the layout.
    Ref<Node> textMessage;
    Ref<Text> descriptionTextMessage;
    Ref<Node> rewardMessage;
    Ref<Text> descriptionRewardMessage;
    Ref<UIResorceView> resources;
    Ref<Button> yesBtn;
    Ref<Button> linkBtn;
    Ref<Text> linkTxt;
    Ref<Button> closeBtn;
    Ref<Text> closeTxt;
    Ref<Button> backgroudButton;

    void ShowMessage(const std::string& description);
    /// The background does not dismiss this one.
    void ShowMessageWithButton(const std::string& description, Callback callback);
    void ShowQuestion(const std::string& description, Callback yesCallback, Callback cancel = {});
    void ShowMessageLink(const std::string& description, std::string labelLinkBtn, Callback linkCallback);
    void ShowRewardMessage(const std::string& description, const std::vector<const IRewardView*>& rewardView);
    void ShowRewardMessage(const std::string& description, const std::vector<const IRewardView*>& rewardView,
                           Callback closeCallback);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnHide() override;
    void HandleHardwareBackButton(FlagEventArgs& press) override;

private:
    /// Shows the window with nothing left of an earlier request, and only the close button.
    void Open(std::string_view kind, const std::string& description, std::string closeLabel);
    void OpenText(std::string_view kind, const std::string& description, std::string closeLabel);
    void OpenRewards(std::string_view kind, const std::string& description,
                     const std::vector<const IRewardView*>& rewards);
    void Clear();
    void Answer(Callback callback);

    Callback _acceptAction;
    Callback _closeAction;
    int _requestCount = 0;
};

void Lay(UIDialogWindow& window, Node& root);

}  // namespace Quorvane
