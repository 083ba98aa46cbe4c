/*
 * Builds the node trees of the two popups and hands the windows the widgets they drive. Both place
 * their content in a modal card and pass on its backdrop as a button, so a tap beside the card
 * reaches the window's own leaving code.
 */
#include "ui/port/UISocialPopup.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

void Lay(UISocialPopup& window, Node& root) {
    const auto card = Theme::Modal(root, {.width = 940});
    window.backgroundButton = card.backdrop;
    Theme::Icon(card, "anchor", 120).Tint(Theme::Colors::Brass);
    // Title, message and amount get no text here: OnShow and Localize fill them from the backend's
    // popup.
    window.titleText = Theme::Title(card);
    window.messageText = Theme::Body(card);
    const auto reward = Theme::Row(Theme::Inset(card).Pad({Theme::Space::Wide, Theme::Space::Normal}));
    Theme::Label(reward, "community_popup_reward");
    const auto amount = Theme::Amount(reward, "gold", 52);
    window.rewardValueText = amount.text;
    window.enterButton = Theme::PrimaryButton(card, "community_popup_join", "anchor");
}

void Lay(UILoginGoogle& window, Node& root) {
    const auto card = Theme::Modal(root, {.title = "login_google_title", .width = 900, .closable = true});
    window.buttonBack = card.closeButton;
    window.outside = card.backdrop;
    Theme::Icon(card, "profile", 110).Tint(Theme::Colors::Brass);

    // The three columns share one card and are all built here; Init then leaves only the request
    // column active, and the sign-in's result picks which one follows.
    const auto request = Theme::Column(card).Gap(Theme::Space::Normal);
    Theme::Body(request, "login_google_request");
    window.bind = Theme::PrimaryButton(request, "login_google_bind", "profile").AlignSelf(Align::Center);
    window.checkBox = Theme::Checkbox(request, "login_google_dont_show").AlignSelf(Align::Center);
    window.requestWindow = request.GetNode();

    const auto success = Theme::Column(card).Gap(Theme::Space::Normal);
    Theme::Icon(success, "check", 90).Tint(Theme::Colors::Good);
    Theme::Body(success, "login_google_success");
    window.successWindow = success.GetNode();

    const auto fail = Theme::Column(card).Gap(Theme::Space::Normal);
    Theme::Body(fail, "login_google_fail").Tint(Theme::Colors::Bad);
    window.bindAgain = Theme::PrimaryButton(fail, "login_google_again", "reload").AlignSelf(Align::Center);
    window.failWindow = fail.GetNode();
}

}  // namespace Quorvane
