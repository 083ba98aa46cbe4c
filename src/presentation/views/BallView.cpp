/*
 * Shows a pooled cannonball and puts it away in two stages: `DeinitDelayed` hides the shot and
 * leaves the trail to fade, and `Deinit` then clears everything and returns the node to its pool.
 */
#include "presentation/views/BallView.h"

#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace Quorvane {
namespace {

constexpr float LingerSeconds = 1;

}  // namespace

BallView& BallView::Init() {
    bullet->SetActive(true);
    Boot::WaitFrames(1, *this, [this] { ActivateTrail(); });
    return *this;
}

void BallView::ActivateTrail() {
    if (trail) trail->SetActive(true);
}

std::nullptr_t BallView::DeinitDelayed() {
    // Drops a trail activation still waiting from `Init`, which would otherwise switch the trail
    // on after the ball is gone.
    CancelCallbacks();
    // Moved out from under its parent, so that the fading trail stays where it is whatever becomes
    // of that parent.
    GetNode().SetParent(&CoreServices::Temp(), Keep::WorldPose);
    bullet->SetActive(false);
    StopParticles();
    Boot::WaitTime(LingerSeconds, *this, [this] { Deinit(); });
    return nullptr;
}

void BallView::Deinit() {
    CancelCallbacks();
    // Otherwise the next use could draw a streak from the old place.
    for (const auto& renderer : trailRenderers) renderer->Clear();
    StopParticles();
    bullet->SetActive(false);
    if (trail) trail->SetActive(false);
    Boot::Despawn(&GetNode());
}

void BallView::StopParticles() {
    if (auto* particles = trail ? trail->Get<ParticleSystem>() : nullptr) particles->Stop();
}

}  // namespace Quorvane
