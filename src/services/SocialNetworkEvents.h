#pragma once

#include "core/Game.h"

namespace Quorvane {

/// The standard app events of a social network, by which it measures installs and engagement.
class SocialNetworkEvents final : public Component {
public:
    static void TutorialCompleted();
    static void BattleFinished(int battles);

    /// For a platform that suspends the game: each return counts as an activation.
    void OnApplicationPause(bool paused);

private:
    void OnCreate() override { OnApplicationPause(false); }
};

}  // namespace Quorvane
