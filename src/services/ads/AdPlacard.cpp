/*
 * Runs a timed poster and reports exactly how it ended. OnShow resets the clock and starts
 * listening for the back key, OnFrame advances the time, and the skip button, the back key and the
 * timeout all finish through End.
 */
#include "services/ads/AdPlacard.h"

#include "core/CoreServices.h"
#include "core/localization/Localization.h"
#include "core/ticks/BackEvent.h"

namespace Quorvane {

void AdPlacard::OnSpawn() {
    skip->Clicked.Add(*this, [this] { End(AdShowResult::Skipped); });
}

void AdPlacard::OnShow() {
    static constexpr const char* Pictures[PosterCount] = {"sailcloth", "part_cannon", "part_wheel"};
    // Posters rotate in order over the life of this object: 0, 1, 2, then 0 again.
    const int poster = _postersShown++ % PosterCount;
    picture->SetSprite(Pictures[poster]);
    headline->SetText(Loc(Format("ad_placard_headline_{0}", poster)));
    slogan->SetText(Loc(Format("ad_placard_slogan_{0}", poster)));

    _elapsed = 0;
    ShowTime();
    CoreServices::BackEvent().Back.Add(this, &AdPlacard::OnBack);
}

void AdPlacard::OnHide() {
    CoreServices::BackEvent().Back.RemoveAll(*this);
}

void AdPlacard::OnFrame() {
    _elapsed += DeltaTime();
    ShowTime();
    if (_elapsed >= Seconds) End(AdShowResult::Finished);
}

void AdPlacard::OnBack(FlagEventArgs& press) {
    // Marks the press as handled, and ignores one that another listener has already taken.
    if (!std::exchange(press.flag, true)) End(AdShowResult::Skipped);
}

void AdPlacard::ShowTime() {
    progress->SetFillAmount(_elapsed / Seconds);
    // Rounds up and stops at 1, so 0.8 seconds left reads as 1 and the last frame never shows 0.
    timeLeft->SetText(Loc("ad_placard_time_left", std::max(1, Math::CeilToInt(Seconds - _elapsed))));
}

void AdPlacard::End(AdShowResult result) {
    Hide();
    Ended.Raise(result);
}

}  // namespace Quorvane
