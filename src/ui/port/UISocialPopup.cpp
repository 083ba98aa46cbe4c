/*
 * Runs two popups: one opens a community page and credits a reward, the other binds the account to
 * a sign-in. In the first, both buttons and the back key end in GetReward, which posts the popup's
 * id; OnAnswer pays the award once the backend confirms it, and the popup stays up until a reply
 * or an error arrives. In the second, Init opens the request panel, the bind callbacks swap it for
 * the success or failure panel, and leaving goes through HandleHardwareBackButton, which also
 * remembers an unfinished sign-in.
 */
#include "ui/port/UISocialPopup.h"

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "base/Strings.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/events/EventsManager.h"
#include "core/localization/Localization.h"
#include "core/settings/Settings.h"
#include "model/json/JsonValue.h"
#include "model/rules/Reward.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"

namespace Quorvane {

// The community popup

void UISocialPopup::OnShow() {
    UIServices::UIManager().Bind(enterButton, UIEnums::UISocialPopup_Enter, [this] { OnEnterClick(); });
    UIServices::UIManager().Bind(backgroundButton, UIEnums::UISocialPopup_Close, [this] { OnBackgroundClick(); });
    const auto& popups = BackendServices::Backend().SocialPopupsData();
    // Copied, so that the award claimed later is the one shown here even if the backend's list
    // changes meanwhile. With an empty list the texts are blank and GetReward just hides.
    popup = popups.empty() ? std::nullopt : std::optional(popups.front());
    rewardValueText->SetText(popup && popup->Award.Value > 0 ? ToText(popup->Award.Value) : "XX");
    Localize();
    Boot::Localization().OnChanged.Add(this, &UISocialPopup::Localize);
}

void UISocialPopup::OnHide() {
    UIServices::UIManager().UnBind(UIEnums::UISocialPopup_Enter);
    UIServices::UIManager().UnBind(UIEnums::UISocialPopup_Close);
    Boot::Localization().OnChanged.Remove(this, &UISocialPopup::Localize);
}

void UISocialPopup::Localize() {
    titleText->SetText(popup ? Loc(popup->Title) : std::string());
    messageText->SetText(popup ? Loc(popup->Text) : std::string());
}

void UISocialPopup::OnEnterClick() {
    if (popup) Host().Get<Device>().OpenUrl(Loc(popup->Href));
    GetReward();
}

void UISocialPopup::OnBackgroundClick() {
    GetReward();
}

void UISocialPopup::HandleHardwareBackButton(FlagEventArgs& press) {
    if (press.flag) return;
    GetReward();
    BaseUICloseable::HandleHardwareBackButton(press);
}

void UISocialPopup::GetReward() {
    if (!popup) return Hide();
    ApiController& api = BackendServices::Backend().Api();
    const std::string url = api.PlayerUrl() + "/new/join_community/" + Strings::ToLower(popup->Id.ToString());
    api.SendPost(url, {}, Guard([this](const std::string& answer) { OnAnswer(answer); }),
                 Guard([this](const std::string& error) {
                     Log::Error("{} server reply error = {}", GetNode().Name(), error);
                     Hide();
                 }));
}

void UISocialPopup::OnAnswer(const std::string& answer) {
    Log::Info("{} success = {}", GetNode().Name(), answer);
    bool applied = false;
    try {
        applied = Models::JsonValue::Parse(answer).FindIgnoringCase("AwardApplied").AsBool();
    } catch (const std::exception& error) {
        Log::Error("{} cannot read the answer: {}", GetNode().Name(), error.what());
    }
    Log::Info("reward response AwardApplied = {}", applied);
    // The join count is written first, and the money is paid only if that write succeeds. An
    // answer that cannot be parsed leaves `applied` false, so nothing is written.
    if (applied && popup) {
        Models::PlayerData& player = BackendServices::PlayerData();
        const int joined = player.Player().JoinCommunity;
        if (player.Update("joinCommunity", joined + 1).Success) {
            if (popup->Award.Value <= 0) {
                Log::Error("This popup's award is null, can not reward player!");
            } else {
                Models::MoneyReward(Strings::ToLower(EnumName(popup->Award.Type)), popup->Award.Value).Award(player);
            }
        }
    }
    Hide();
}

// The sign-in prompt

void UILoginGoogle::Init(const PopupWindowData&) {
    Preferences& preferences = Host().Get<Preferences>();
    // The box that silences the prompt is offered only once the player has left without success.
    // Its stored value is set without notifying, so that restoring it neither writes the
    // preference nor plays the click.
    checkBox->GetNode().SetActive(preferences.GetInt(PPKeyFailCount) > 0);
    checkBox->SetIsOnWithoutNotify(preferences.GetInt(PPKeyDontShow) > 0);
    ShowOnly(requestWindow);
    checkBox->ValueChanged.Add(*this, [](bool on) {
        Host().Get<Preferences>().SetInt(PPKeyDontShow, on ? 1 : 0);
        UISound::Post("UI_ClickCheckbox");
    });
    for (Button* button : {bind.Get(), bindAgain.Get()}) {
        button->SetInteractable(true);
        button->Clicked.Add(*this, [this, button] { OnBindClicked(*button); });
    }
    // The back button leaves as the back key does, so that the queue goes on to its next popup.
    buttonBack->Clicked.Add(*this, [this] { ClickOutsideTheWindow(); });
    outside->Clicked.Add(*this, [this] { ClickOutsideTheWindow(); });
}

void UILoginGoogle::OnBindClicked(Button& button) {
    // Blocks a second request while this one runs. After a failure only `bindAgain` is enabled
    // again, as the request panel is hidden by then.
    button.SetInteractable(false);
    BackendServices::Backend().BindMyAccountWithGoogle(Guard([this] { SuccessBind(); }), Guard([this] { FailBind(); }));
    UISound::Post("UI_ClickButton");
}

void UILoginGoogle::ShowOnly(const Ref<Node>& panel) {
    // An empty `panel` matches none of the three, so all are hidden.
    for (const auto& each : {requestWindow, successWindow, failWindow}) each->SetActive(each == panel);
}

void UILoginGoogle::SuccessBind() {
    ShowOnly(successWindow);
    Settings::Inst().IsGoogleAuth.SetBool(true);
    // The delay leaves the success panel up for a second. The callback captures nothing, so it
    // does not depend on this window still existing.
    Boot::WaitTime(1, [] {
        CoreServices::Flow().GotoMenu(true, false);
        CoreServices::EventsManager().Raise(EventLogic::PlayerStatsUpdate);
    });
}

void UILoginGoogle::FailBind() {
    ShowOnly(failWindow);
    bindAgain->SetInteractable(true);
}

void UILoginGoogle::HandleHardwareBackButton(FlagEventArgs& press) {
    // Has to be read before ShowOnly hides the success panel, or a finished sign-in would be
    // recorded as a failure. It is a mark, not a count: Init only asks whether it is above 0.
    if (!successWindow->IsActive()) Host().Get<Preferences>().SetInt(PPKeyFailCount, 1);
    if (!std::exchange(press.flag, true)) ShowOnly({});
    Close();
    UISound::Post("UI_ClickBack");
}

void UILoginGoogle::ClickOutsideTheWindow() {
    FlagEventArgs press;
    HandleHardwareBackButton(press);
}

}  // namespace Quorvane
