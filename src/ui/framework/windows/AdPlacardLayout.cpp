/*
 * Builds the placard in two parts, a poster in the middle and a footer with a progress bar and a
 * skip button, and stores their widgets in the placard's fields.
 */
#include "ui/framework/windows/AdPlacardLayout.h"

#include "platform/widgets/Canvas.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

void Lay(AdPlacard& placard, Node& root) {
    constexpr int AboveTheGame = 100;
    root.Add<Canvas>().sortOrder = AboveTheGame;
    Theme::Backdrop(root);

    const auto poster = Theme::Panel(root).At(Anchor::Center, {0, 40}).Width(1000).Pad(56).Gap(Theme::Space::Wide);
    Theme::Caption(poster, "ad_placard_title");
    // The picture, headline and slogan get no content here, while the title caption has a fixed
    // key.
    placard.picture = Theme::Icon(poster, {}, 280);
    placard.headline = Theme::Title(poster);
    Theme::Divider(poster);
    placard.slogan = Theme::Body(poster);

    const auto footer = Theme::Row(root).At(Anchor::Bottom, {0, 56}).Width(1000).Gap(Theme::Space::Wide);
    const auto bar = Theme::ProgressBar(footer, Theme::Colors::Ally, 44).Flex();
    placard.progress = bar.fill;
    placard.timeLeft = bar.text;
    placard.skip = Theme::Button(footer, "ad_placard_skip", {.icon = "skip", .small = true});
}

}  // namespace Quorvane
