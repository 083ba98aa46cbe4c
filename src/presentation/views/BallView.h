#pragma once

#include <vector>

#include "core/components/BaseBehaviour.h"

namespace Platform {
class TrailRenderer;
}

namespace Quorvane {

/// What is seen of a cannonball: the shot and its trail. It outlives the ball by a second, so that the trail can fade.
class BallView : public BaseBehaviour {
public:
    // Set by the template. The trail and its renderers are optional.
    Ref<Node> bullet;
    Ref<Node> trail;
    std::vector<Ref<TrailRenderer>> trailRenderers;

    /// The trail follows a frame later, once the ball has left the pool for the muzzle.
    BallView& Init();
    void ActivateTrail();
    /// Answers null, for the field that held it.
    std::nullptr_t DeinitDelayed();
    void Deinit();

private:
    void StopParticles();
};

}  // namespace Quorvane
