/*
 * Builds the splash and the first scene's background from the same picture and titles, so that one
 * can follow the other without a visible change. The splash adds a foot with the button and the
 * bar, the version and the feedback button, and hands each to the fields that UISplash works with.
 */
#include "ui/framework/windows/UIRequestGDPR.h"
#include "ui/framework/windows/UISplash.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

namespace {

constexpr char PortPicture[] = "splash_port";

/// The pictures are 21:9, and lose their sides on a narrower screen.
Theme::Made<Image> LayPicture(Node& root) {
    const auto picture = Theme::Skin(root, PortPicture).BlocksPointer();
    picture->cover = true;
    const auto name = Theme::Column(root).At(Anchor::Top, {0, -70}).Gap(0);
    Theme::Banner(name, "game_title").FontSize(150)->style.characterSpacing = 8;
    Theme::Heading(name, "game_subtitle").Outlined();
    return picture;
}

}  // namespace

void Lay(UISplash& splash, Node& root) {
    splash.toHangarSplash = PortPicture;
    splash.toBattleSplash = "splash_battle";
    splash.image = LayPicture(root);

    const auto foot = Theme::Column(root).At(Anchor::Bottom, {0, 70}).Width(1000).Gap(Theme::Space::Wide);
    splash.button = Theme::PrimaryButton(foot, "splash_continue").Hidden();
    const auto bar = Theme::ProgressBar(foot, Theme::Colors::Gold, 26);
    Theme::Skin(bar, "outline").Tint(Theme::Colors::Brass);
    bar.fill->SetFillAmount(0);
    // Lies over the moving fill with the same sprite, hidden until UISplash shows it as the
    // finished bar.
    splash.fullProgressbarImage = Theme::Skin(bar.fill, bar.fill->GetSprite()).Tint(Theme::Colors::Gold).Hidden();
    splash.progressFillerAnimator = bar.With<Animator>();
    // Runs from the animator and doubles its value, as 0.5 stands for a full bar: 0.25 fills half
    // of it. The fill is captured by value because the local bar is gone by then.
    splash.progressFillerAnimator->always = [fill = bar.fill](const Animator& animator) {
        fill->SetFillAmount(2 * animator.GetFloat("ProgressManual"));
    };

    splash.version = Theme::Caption(root).Outlined().At(Anchor::BottomLeft, {Theme::Space::Edge, Theme::Space::Wide});
    splash.feedbackButton = Theme::Button(root, "feedback_open", {.icon = "mail", .small = true})
                                .At(Anchor::BottomRight, {-Theme::Space::Edge, Theme::Space::Edge});
}

void Lay(UIBootstrapper&, Node& root) {
    LayPicture(root);
}

}  // namespace Quorvane
