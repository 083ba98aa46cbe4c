/*
 * Spreads gulls around the node at random distances, heights and speeds, moves each along the
 * tangent of its circle on every physics step, and delays each wingbeat timeline by a random wait.
 */
#include "presentation/environment/Seagulls.h"

#include "platform/render/SceneRenderer.h"
#include "platform/tween/Animator.h"

namespace Quorvane {
namespace {

constexpr float LongestGlide = 7;

}  // namespace

void GullAnimation::OnCreate() {
    const Ref<Timeline> anim = GetNode().Require<Timeline>();
    // Stopped first, so that the timeline stands still through the wait of 0 to 7 seconds.
    anim->Stop();
    After(GetEngine().Get<SceneRenderer>().Decoration().Range(0.f, LongestGlide), [anim] { anim->Play(); });
}

void Seagulls::OnCreate() {
    Random& random = GetEngine().Get<SceneRenderer>().Decoration();
    for (int i = 0; i < count; ++i) {
        const Vec3 outward = Math::Normalized(Vec3{random.Range(-1.f, 1.f), 0, random.Range(-1.f, 1.f)});
        const float radius = circle + random.Range(0.f, circleRandom);
        const float height = up + random.Range(-upRandom, upRandom);
        Node& gull = GetNode().AddChild("Seagull", seagull);
        gull.SetPosition(GetNode().Position() + outward * radius + Math::Up * height);
        const float speed = random.Range(minSpeed, maxSpeed);
        // About half the gulls get a negative speed, which reverses their velocity and, as they
        // look along it, their heading.
        _gulls.push_back({gull, random.Next(2) == 0 ? -speed : speed});
    }
}

void Seagulls::OnPhysicsStep() {
    for (const auto& [gull, speed] : _gulls) {
        const Vec3 inward = Math::Normalized(GetNode().Position() - gull->Position());
        // The cross product is level and at right angles to the way in, so the height does not
        // change; normalising it keeps the full speed for a gull far above the node. At +x of the
        // node, a positive speed flies towards -z.
        const Vec3 velocity = Math::Flat(Math::Normalized(glm::cross(inward, Math::Up)) * speed);
        gull->SetPosition(gull->Position() + velocity * DeltaTime());
        gull->SetRotation(Math::LookRotation(velocity));
    }
}

}  // namespace Quorvane
