/*
 * Shows hull and sails as bars whose widths are fractions of the widths measured at spawn. A trail
 * follows each bar to its new width after a delay.
 */
#include "ui/battle_hud/UIHullSails.h"

#include "platform/widgets/WidgetTweens.h"

namespace Quorvane {
namespace {

Color ColorOf(float hp, Color full, Color middle, Color low) {
    // Both limits belong to the lower colour: exactly 0.5 gives the middle one, exactly 0.25 the
    // low one.
    if (hp > 0.5f) return full;
    return hp > 0.25f ? middle : low;
}

}  // namespace

void UIHullSails::OnSpawn() {
    // Measured before the first `Resize`, which overwrites these widths; later fractions would
    // otherwise build on an already shortened bar.
    _origHullWidth = imageHull->GetRect().Size().x;
    _origSailsWidth = imageSails->GetRect().Size().x;
    PlayHullWarning(false);
}

void UIHullSails::SetHull(float fillAmountHull, const std::string& hull) {
    Resize(*imageHull, *imageHullTweak, _origHullWidth * fillAmountHull);
    textHull->SetText(hull);
}

void UIHullSails::SetSail(float fillAmountSails, const std::string& sails) {
    Resize(*imageSails, *imageSailsTweak, _origSailsWidth * fillAmountSails);
    textSails->SetText(sails);
}

void UIHullSails::Resize(Image& bar, Image& trail, float width) const {
    bar.GetRect().SetWidth(width);
    // Without this, a second hit during the trail's movement would leave two tweens setting the
    // same width.
    KillTweens(trail.GetNode());
    TweenSizeDelta(trail.GetRect(), bar.GetRect().SizeDelta(), tweenTime).SetDelay(tweenDelay).SetEase(Ease::OutBounce);
}

void UIHullSails::PlayHullWarning(bool play) {
    for (const auto& image : {flashHull, flashHullIcon}) image->SetAlpha(play ? 1 : 0);
    play ? flashAnimation->Play() : flashAnimation->Stop();
}

Color UIHullSails::CalcHullColor(float hp) const {
    return ColorOf(hp, hullFull, hullMiddle, hullLow);
}

Color UIHullSails::CalcSailsColor(float hp) const {
    return ColorOf(hp, sailsFull, sailsMiddle, sailsLow);
}

}  // namespace Quorvane
