/*
 * Builds the node trees of four port components and stores the parts their code needs in the
 * components' fields. The two popups start from a themed modal card, the mode selector from a full
 * screen, and the daily box from a plain card. No behaviour is attached here: buttons are only
 * handed over.
 */
#include "ui/framework/widgets/Tapper.h"
#include "ui/port/CorsairTakeGold.h"
#include "ui/port/UIPopUpPremium.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

void Lay(CorsairDailyBox& box, Node& root) {
    Theme::AsCard(root).Size(150, 170).Justify(Align::Center).Gap(Theme::Space::Tight);
    box.canvasGroup = root.GetOrAdd<CanvasGroup>();
    box.activeIcon = Theme::Skin(root, "selection").Stretch(-4);
    box.icon = Theme::Icon(root, "gold", 72);
    box.dayText = Theme::Label(root).Centered();
    box.dark = Theme::Wash(root, Theme::Colors::Night.WithAlpha(0.4f));
}

void Lay(CorsairTakeGold& window, Node& root) {
    const auto card = Theme::Modal(root, {.title = "patent_gold_title", .width = 1000, .closable = true});
    window.thisPanel = card.GetNode();
    window.backButton = card.closeButton;
    card.backdrop->GetNode().SetActive(true);
    Theme::Icon(card, "scroll", 110);
    window.descriptionText = Theme::Body(card);
    window.dayOfDaysText = Theme::Heading(card).Tint(Theme::Colors::Gold);
    // The row starts without boxes. Its minimum height of 170 equals the height of a
    // CorsairDailyBox, so the frame keeps its room while empty.
    window.dailyFrame = Theme::Row(card).Gap(Theme::Space::Normal).MinHeight(170).GetNode();
    // The box is referred to by name, so this string has to match the name the box is registered
    // under.
    window.corsairDailyBox = {"CorsairDailyBox"};
    const auto buttons = Theme::Row(card);
    window.takeItButton = Theme::PrimaryButton<Tapper>(buttons, "patent_gold_take", "gold");
}

void Lay(UIPopUpPremium& window, Node& root) {
    const auto card = Theme::Modal(root, {.title = "popup_premium_title", .width = 900, .closable = true});
    window.closeButton = card.closeButton;
    // The backdrop itself serves as the back button, beside the card's close button.
    window.backButton = card.backdrop;
    Theme::Icon(card, "premium", 140);
    const auto rates =
        Theme::Row(Theme::Inset(card).Pad({Theme::Space::Wide, Theme::Space::Normal})).Gap(Theme::Space::Normal);
    Theme::Icon(rates, "silver", 48);
    Theme::Icon(rates, "experience", 48);
    // One heading follows both icons, so its text has to speak for silver and experience together.
    window.percentsSilverAndExp = Theme::Heading(rates).Tint(Theme::Colors::Gold);
}

void Lay(UIGameModeSelector& panel, Node& root) {
    const auto screen = Theme::Screen(root, {.title = "mode_selector_title"});
    panel._btnBack = screen.backButton;
    const auto modes = Theme::Row(screen).Flex().Gap(Theme::Space::Wide);
    const auto team = Theme::CardButton(modes).Size(520, 420).Justify(Align::Center).Gap(Theme::Space::Normal);
    Theme::Icon(team, "swords", 160).Tint(Theme::Colors::Brass);
    Theme::Title(team, "mode_selector_team");
    // The modes are kept as a list, in which the team card is the first entry.
    panel._btnModes.emplace_back(team);
}

}  // namespace Quorvane
