/*
 * Lays the older shipyard's header bar: the player's name at one end, the three purses at the
 * other, with a spacer between them.
 */
#include "ui/shipyard/UIShipYardHeader.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

void Lay(UIShipYardHeader& header, Node& root) {
    const auto bar = HeaderBar(root).Named("ShipYardHeader");
    const auto name = Row(bar).Named("Player").Gap(Space::Normal);
    header.showProfile = name.With<Tapper>();
    Icon(name, "profile", 56).Tint(Colors::Gold);
    // A player's name is shown as written, so characters in it that look like markup do not
    // restyle the text.
    header.playerName = Heading(name).Left().FontSize(34).WithoutMarkup();
    Spacer(bar);
    const auto purses = Row(bar).Named("Purses").Gap(Space::Tight);
    // One tap area covers the whole row, so a tap on a purse or on the plus leads to the same
    // place.
    header.goToBank = purses.With<Tapper>();
    header.goldCount = Made<Text>(*Purse(purses, "gold").text).Named("HeaderGold");
    header.silverCount = Made<Text>(*Purse(purses, "silver").text).Named("HeaderSilver");
    header.rubyCount = Made<Text>(*Purse(purses, "point").text).Named("HeaderPoint");
    Icon(purses, "plus", 40).Tint(Colors::Gold);
}

}  // namespace Quorvane
