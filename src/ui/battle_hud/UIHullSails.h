#pragma once

#include "core/components/BaseUI.h"
#include "platform/tween/Animator.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// The health of the player's own ship: two bars, each with a trail that shows what was just lost.
class UIHullSails : public BaseUI {
public:
    // Set by the layout. The bars are as wide as the health.
    Ref<Image> imageSails, imageHull;
    Ref<Text> textSails, textHull;
    Ref<Image> imageHullTweak, imageSailsTweak;
    Color hullFull, hullMiddle, hullLow, sailsFull, sailsMiddle, sailsLow;
    Ref<Timeline> flashAnimation;
    Ref<Image> flashHull, flashHullIcon;
    /// The length and the delay of a trail's movement, in seconds.
    float tweenTime = 10, tweenDelay = 10;

    void Init() { Enable(); }
    void Deinit() { Disable(); }

    void SetHull(float fillAmountHull, const std::string& hull);
    void SetSail(float fillAmountSails, const std::string& sails);
    void PlayHullWarning(bool play);

    Color CalcHullColor(float hp) const;
    Color CalcSailsColor(float hp) const;

private:
    void OnSpawn() override;
    void Resize(Image& bar, Image& trail, float width) const;

    float _origSailsWidth = 0;
    float _origHullWidth = 0;
};

/// A badge for the morale multiplier. Whoever shows it writes the text.
class CurrentMoralBonus : public BaseBehaviour {
public:
    Ref<Text> currentMultValue;
    Ref<Image> Border;
};

void Lay(UIHullSails& bars, Node& root);

}  // namespace Quorvane
