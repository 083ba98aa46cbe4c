/*
 * Builds the screens that tell the player something: lost connection, new version, maintenance,
 * waiting, consent and win bonus. Each Lay stores the widgets its window uses, except the one for
 * UIWait, which has nothing to set. The disconnect screen also gets its two animations here, which
 * then run by themselves frame by frame.
 */
#include "ui/framework/windows/PopupWinBonus.h"
#include "ui/framework/windows/UIDisconnect.h"
#include "ui/framework/windows/UIMaintenanceWindow.h"
#include "ui/framework/windows/UINewVersion.h"
#include "ui/framework/windows/UIRequestGDPR.h"
#include "ui/framework/windows/UIWait.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

namespace {

// Shared, so the button looks the same on the disconnect and new version screens.
Theme::Made<Button> FeedbackButton(Theme::Parent parent) {
    return Theme::Button(parent, "feedback_open", {.icon = "mail"});
}

}  // namespace

void Lay(UIDisconnect& screen, Node& root) {
    const auto card = Theme::Modal(root, {.title = "disconnect_title", .width = 820});
    const auto sign = Theme::Icon(card, "no_connection", 130).Tint(Theme::Colors::Warning);
    screen.blink = sign.With<UIBlink>();
    screen.blink->image = sign;
    // One pass takes 1.6 seconds: with the default curve the sign fades to a quarter of its alpha
    // after 0.8 seconds and is full again at 1.6.
    screen.blink->timeScale = 1.6f;
    Theme::Body(card, "disconnect_text");

    const auto stripes = Theme::Skin(Theme::ProgressBar(card, Theme::Colors::Clear, 20), "stripes").Stretch(4);
    // A width of 24 shows the picture 24 times along the bar. At -1.5 widths a second the pattern
    // needs 16 seconds for the whole length.
    stripes.Tint(Theme::Colors::Brass.WithAlpha(0.5f))->uvRect = Rect{0, 0, 24, 1};
    auto& scroller = stripes.With<UILoadProgress>();
    scroller.waitBar = stripes;
    scroller.moveSpeed = -1.5f;
    screen.feedbackButton = FeedbackButton(card);
}

void Lay(UINewVersion& screen, Node& root) {
    const auto card = Theme::Modal(root, {.title = "new_version_title"});
    Theme::Icon(card, "scroll", 140);
    Theme::Body(card, "new_version_text");
    const auto buttons = Theme::Row(card).Gap(Theme::Space::Wide);
    screen.feedbackButton = FeedbackButton(buttons);
    screen.update = Theme::PrimaryButton(buttons, "new_version_update", "upgrade");
}

void Lay(UIMaintenanceWindow& window, Node& root) {
    const auto plate = Theme::Plate(root)
                           .Background("panel")
                           .Pad({Theme::Space::Wide, Theme::Space::Normal})
                           .Gap(Theme::Space::Normal);
    // Hangs from the top edge, below the header and a gap.
    plate.At(Anchor::Top, {0, -Theme::HeaderHeight - Theme::Space::Normal});
    Theme::Icon(plate, "hammer").Tint(Theme::Colors::Warning);
    window.descriptionTextMessage = Theme::Label(plate, "maintenance_text");
    window.descriptionTimeMessage = Theme::Number(plate).Tint(Theme::Colors::Gold);
}

void Lay(UIWait&, Node& root) {
    // Blocks the pointer, so nothing under it can be pressed during the wait.
    const auto shade = Theme::Wash(root, Theme::Colors::Shade.WithAlpha(0.45f)).BlocksPointer();
    Theme::Spinner(shade, 130);
}

void Lay(UIRequestGDPR& window, Node& root) {
    const auto card = Theme::Modal(root, {.title = "gdpr_title", .width = 940});
    // The backdrop stays in place but is made clear, so what lies behind the window can be seen.
    card.backdrop->GetNode().Require<Image>().SetColor(Theme::Colors::Clear);
    card.GetRect().SetAnchoredPosition({0, -110});
    Theme::Body(card, "gdpr_text");
    window.termsOfUseButton = Theme::LinkButton(card, "gdpr_link");
    window.acceptButton = Theme::PrimaryButton(card, "gdpr_accept");
}

void Lay(PopupWinBonus& popup, Node& root) {
    const auto card = Theme::Modal(root, {.title = "win_bonus_title", .width = 820});
    popup.buttonBack = card.backdrop;
    Theme::Body(card, "win_bonus_text");
    popup.bonusRewards = AddRewardsList(*card);
    popup.buttonClose = Theme::PrimaryButton(card, "win_bonus_close");
}

}  // namespace Quorvane
