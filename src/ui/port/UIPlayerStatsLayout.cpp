/*
 * Builds the profile window's widgets and hands them to the window's fields. Texts that depend on
 * the player or the account state start empty and are filled by the update methods of
 * UIPlayerStats. The layout has to run before OnCreate, which uses these fields to attach its
 * handlers.
 */
#include "ui/port/UIPlayerStats.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

void Lay(UIPlayerStats& window, Node& root) {
    const auto card = Theme::Modal(root, {.title = "player_profile_title", .width = 1120, .closable = true});
    window.btnClose = card.closeButton;
    // The backdrop serves as the back button, so a tap outside the card hides the profile just as
    // the close button does.
    window.btnBack = card.backdrop;

    const auto head = Theme::Row(card).Gap(Theme::Space::Wide).Justify(Align::Start);
    window.iconRank = Theme::Icon(head, {}, 150);
    const auto who = Theme::Column(head).Flex().Gap(Theme::Space::Tight);
    // The field shares its limit with UpdateName, which still checks the length itself in 16-bit
    // units.
    window.textName = Theme::TextInput(who, {.characterLimit = UIPlayerStats::NameLengthLimit});
    const auto rank = Theme::Row(who).Justify(Align::Start).Gap(Theme::Space::Normal);
    window.textRank = Theme::Heading(rank).Tint(Theme::Colors::Gold);
    const auto points = Theme::Amount(rank, "experience", 40);
    window.textPoints = points.text;

    const auto id =
        Theme::Row(Theme::Inset(card).Pad({Theme::Space::Normal, Theme::Space::Tight})).Gap(Theme::Space::Normal);
    window.textPlayerIdLabel = Theme::Label(id).Tint(Theme::Colors::Muted);
    // The id is shown literally, so characters in it can't be taken for text markup.
    window.textPlayerId = Theme::Label(id).Flex().WithoutMarkup();
    window.btnCopyPlayerId = Theme::Button(id, {}, {.icon = "copy", .small = true});
    // The button is made without a caption; its label is kept so that UpdateAccount can write the
    // translated one.
    window.textCopyPlayerId = window.btnCopyPlayerId->label;

    const auto figures = Theme::Grid(card, {.columns = 2, .gap = Theme::Space::Normal});
    // Wraps each figure in its own card and returns just the value text, the only part UpdateStats
    // changes later. The cards are added to the grid in the order of the calls below.
    const auto stat = [&](std::string_view key, Sprite icon) {
        return Theme::StatRow(Theme::Card(figures).Pad({Theme::Space::Wide, Theme::Space::Tight}), key, std::move(icon))
            .value;
    };
    window.textBattles = stat("player_profile_battles", "swords");
    window.textWins = stat("player_profile_wins", "trophy");
    window.textKills = stat("player_profile_kills", "skull");
    window.textDamage = stat("player_profile_damage", "damage");
    window.textAccuracy = stat("player_profile_accuracy", "target");

    const auto buttons = Theme::Row(card);
    window._btnAccount = Theme::Button(buttons, {}, {.icon = "profile"});
    window._textAccount = window._btnAccount->label;
}

}  // namespace Quorvane
