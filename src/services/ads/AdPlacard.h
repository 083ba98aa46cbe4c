#pragma once

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"
#include "services/ads/IAds.h"

namespace Quorvane {

struct FlagEventArgs;

/// What is shown in place of a video: a harbour poster that stays up for five seconds, over everything else.
class AdPlacard final : public BaseUI {
public:
    static constexpr float Seconds = 5;
    static constexpr int PosterCount = 3;

    // Set by the layout.
    Ref<Image> picture;
    Ref<Text> headline;
    Ref<Text> slogan;
    Ref<Image> progress;
    Ref<Text> timeLeft;
    Ref<Button> skip;

    Event<AdShowResult> Ended;

private:
    void OnSpawn() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;
    void OnBack(FlagEventArgs& press);
    void ShowTime();
    void End(AdShowResult result);

    int _postersShown = 0;
    float _elapsed = 0;
};

}  // namespace Quorvane
