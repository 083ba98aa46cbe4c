/*
 * Builds the link card as a gold plus sign and heading on a card face that is itself the button.
 */
#include "ui/port/UIMainMenuShipyardLinkSlot.h"
#include "ui/shipyard/UITreeShipyardShipSlot.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

void Lay(UIMainMenuShipyardLinkSlot& card, Node& root) {
    // Clear of the main menu's own ids under the shipyard key.
    card.UIId = 10;
    // Shares the ship cards' size constant, so the link lines up with them in the strip.
    const auto frame = Made<Node>(root).Size(UITreeShipyardShipSlot::Size.x, UITreeShipyardShipSlot::Size.y);
    const auto face = Box(frame, "Card").Stretch(10);
    card._button = face.With<Platform::Button>();
    Skin(face, "card");
    Skin(face, "glow").Tint(Colors::Gold.WithAlpha(0.15f));
    const auto lines = Column(face).Stretch(Space::Normal).Justify(Align::Center).Gap(Space::Tight);
    Icon(lines, "plus", 72).Tint(Colors::Gold);
    Heading(lines, "main_menu_more_ships").Tint(Colors::Gold);
}

}  // namespace Quorvane
