/*
 * Each frame asks the observing camera what it sees and, when no ship is in view, turns the
 * bearing of the nearest one into a line of text. Without an active camera the line is hidden.
 */
#include "ui/battle_hud/SpectatorLookOut.h"

#include "battle/cameras/ObservingCamera.h"
#include "core/CoreServices.h"
#include "core/localization/Localization.h"
#include "ui/framework/widgets/SetVisible.h"

namespace Quorvane {

void SpectatorLookOut::OnLateFrame() {
    const auto* camera = CoreServices::Find<ObservingCamera>();
    const bool watching = camera && camera->IsActiveAndEnabled();
    const ObservingCamera::Sight sight = watching ? camera->LookOut() : ObservingCamera::Sight{};
    const bool say = watching && !sight.shipInView;
    SetVisible(line, say);
    if (!say || !line) return;
    if (!sight.anyAfloat) return line->SetText(Loc("spectator_none_afloat"));
    // Within the width of the view she lies ahead, and land hides her, or she lies below the view.
    constexpr float Ahead = 35, Beside = 135;
    // The sign of the bearing gives the side and its size the sector: -20 is ahead, -90 is left,
    // 90 is right, and both 140 and -140 are behind.
    const float off = std::abs(sight.bearing);
    const char* ahead = sight.hidden ? "spectator_nearest_ahead" : "spectator_nearest_below";
    const char* side = sight.bearing < 0 ? "spectator_nearest_left" : "spectator_nearest_right";
    const char* key = off <= Ahead ? ahead : off > Beside ? "spectator_nearest_behind" : side;
    line->SetText(Loc(key, sight.distance / 1000));
}

}  // namespace Quorvane
