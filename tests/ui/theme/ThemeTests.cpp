/*
 * Checks the theme's building blocks in a booted game: their gallery on each screen shape, the way
 * a modal takes presses, and the pixels of a masked sprite. Each test makes its BootedGame first,
 * then hangs its nodes on Boot::Canvas.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/Display.h"
#include "platform/widgets/Sprites.h"
#include "support/BootedGame.h"
#include "support/LayoutFaults.h"
#include "support/Pointer.h"
#include "support/ThemeGallery.h"
#include "ui/theme/Theme.h"

using namespace Quorvane;
using testing::IsEmpty;

namespace {

TEST(Theme, TheGalleryFitsEveryScreenShape) {
    for (const auto& shape : ScreenShapes) {
        BootedGame game(shape);
        RegisterGalleries(game.engine.GetTemplates());
        Node& gallery = game.engine.Instantiate("ThemeGallery", &Boot::Canvas());
        game.Play(0.1);
        EXPECT_THAT(LayoutFaults(gallery), IsEmpty()) << shape.x;
    }
}

TEST(Theme, AModalShieldsWhatIsBehindItAndScalesDownToFit) {
    BootedGame game;
    std::vector<std::string> pressed;
    const auto behind = Theme::Button(Boot::Canvas()).At(Anchor::BottomLeft);
    const auto modal = Theme::Modal(Boot::Canvas(), {.closable = true});
    const auto tall = Theme::Box(modal).Height(3000);
    behind->Clicked.Add(*behind, [&] { pressed.push_back("behind"); });
    modal.backdrop->Clicked.Add(*modal, [&] { pressed.push_back("backdrop"); });
    modal.closeButton->Clicked.Add(*modal, [&] { pressed.push_back("close"); });
    game.Play(0.5);

    // The button behind lies under the backdrop, so the first tap is reported as "backdrop". The
    // tap on the box inside the modal reports nothing, which is why three taps leave two entries.
    Tap(*behind);
    Tap(tall.GetRect());
    Tap(*modal.closeButton);
    EXPECT_THAT(pressed, testing::ElementsAre("backdrop", "close"));
    EXPECT_THAT(LayoutFaults(Boot::Canvas()), IsEmpty());
}

TEST(Theme, ASpriteIsDrawnWhereItsRectangleIsAndCutByItsMask) {
    BootedGame game;
    game.engine.Get<Sprites>().RegisterSvg(
        "red", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#f00"/></svg>)");
    Theme::Wash(Boot::Canvas(), Color::Hex(0x0000ff));
    const auto mask = Theme::Box(Boot::Canvas()).Size(300, 150).At(Anchor::BottomLeft);
    mask.With<Mask>();
    // Half the fill leaves 150 units of width, and the mask leaves 150 of height. Both edges fall
    // between pixels 90 and 110, so one point lies inside and one beyond each edge.
    Theme::Icon(mask, "red", 300).At(Anchor::BottomLeft)->SetFillAmount(0.5f);

    const Bitmap picture = game.engine.Get<Display>().Capture();
    EXPECT_EQ(picture.At(90, 90), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(110, 90), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(picture.At(90, 110), (Color32{0, 0, 255, 255}));
}

}  // namespace
