#pragma once

#include "core/Game.h"

namespace Quorvane {

/// The standard app events of a social network, by which it measures installs and engagement.
class SocialNetworkEvents final : public Component {
public:
    static void TutorialCompleted();
    static void BattleFinished(int battles);

    /// The start, and each return of the window from being minimized or out of focus, counts as an activation.
    void OnApplicationPause(bool paused);

private:
    void OnCreate() override;
};

}  // namespace Quorvane
