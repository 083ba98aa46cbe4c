/*
 * Describes a cannonball in flight as a named template whose function builds the nodes later, when
 * it is run on a root. Each ball gets a bullet child with a mesh and a trail child with a
 * renderer, and BallView holds both. The type picks the mesh and the trail settings; chain shot
 * also gets a spinning animation and a bomb gets a burning fuse.
 */
#include "content/effects/Effects.h"
#include "content/effects/Emitters.h"
#include "content/modelling/MeshBuilder.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/Animator.h"
#include "presentation/views/BallView.h"

namespace Quorvane {
namespace {

using Contracts::CannonballType;

constexpr Color Iron = Color::Hex(0x24252b);

/// Shot is drawn several times its true size, or nobody could follow it.
void AddShot(MeshBuilder& mesh, Vec3 center, float radius, Color color) {
    // The profile's corners lie on a circle of this radius, since 0.87 and 0.5 are the cosine and
    // sine of 30 degrees. A radius of 0.6 gives a waist about 0.52 from the axis, between heights
    // -0.3 and 0.3.
    const float r = radius;
    mesh.Turned(center, {{0, -r}, {r * 0.87f, -r / 2}, {r * 0.87f, r / 2}, {0, r}}, color, 6);
}

MeshPtr BuildBullet(CannonballType type) {
    MeshBuilder mesh;
    if (type == CannonballType::Chain) {
        // The balls sit at 1.1 either side and reach inwards to 0.65, so the bar, which ends at 1,
        // finishes inside them and shows no gap.
        for (float end : {-1.f, 1.f}) AddShot(mesh, Math::Right * 1.1f * end, 0.45f, Iron);
        mesh.Spar(-Math::Right, Math::Right, 0.1f, 0.1f, Iron, 3);
    } else if (type == CannonballType::Bomb) {
        AddShot(mesh, {}, 0.7f, Glowing(Color::Hex(0xe8541c)));
    } else {
        AddShot(mesh, {}, type == CannonballType::Support ? 0.3f : 0.6f, Iron);
    }
    return mesh.Build();
}

TrailSettings TrailOf(CannonballType type) {
    const Color smoke = Color().WithAlpha(0);
    switch (type) {
        case CannonballType::Support:
            return {.time = 0.2f, .spacing = 4, .startWidth = 0.6f, .startColor = Color::Hex(0xffe9b0, 0.7f)};
        case CannonballType::Chain:
            return {.time = 0.45f, .spacing = 4, .startWidth = 2, .startColor = Color::Hex(0xd9efff, 0.55f)};
        case CannonballType::Bomb:
            return {.time = 0.7f,
                    .spacing = 4,
                    .startWidth = 1.6f,
                    .endWidth = 2.8f,
                    .startColor = Color::Hex(0xff8a2a),
                    .endColor = Emitters::Soot.WithAlpha(0)};
        default:
            return {.time = 0.6f,
                    .spacing = 4,
                    .startWidth = 1.6f,
                    .endWidth = 2.6f,
                    .startColor = Color::Hex(0xffefd0),
                    .endColor = smoke};
    }
}

void LayBallView(CannonballType type, Node& root) {
    const auto& palette = root.GetEngine().Get<Palette>();
    auto& view = root.Add<BallView>();
    view.bullet = root.AddChild("bullet");
    view.bullet->Add<MeshRenderer>(BuildBullet(type), palette.plain);
    view.trail = root.AddChild("trail");
    // The trail node starts switched off. A bomb's fuse sits on the same node with playOnEnable
    // set, so both begin when the node is activated.
    view.trail->SetActive(false);
    view.trailRenderers.emplace_back(view.trail->Add<TrailRenderer>(TrailOf(type), palette.streak));

    if (type == CannonballType::Chain) {
        view.bullet->Add<Animator>().AddState(
            "Whirl", {.seconds = 0.3f, .loop = true, .pose = [bullet = view.bullet](float turn) {
                          bullet->SetLocalEulerAngles({0, 360 * turn, 25});
                      }});
    }
    if (type == CannonballType::Bomb) {
        const ParticleSettings fuse{.rate = 40,
                                    .playOnEnable = true,
                                    .cone = 180,
                                    .speed = {1, 4},
                                    .lifetime = {0.2f, 0.45f},
                                    .size = {1.4f, 2.4f},
                                    .growth = 0.3f,
                                    .spin = 120};
        view.trail->Add<ParticleSystem>(fuse, palette.flame);
    }
}

}  // namespace

ObjectTemplate BallViewTemplate(CannonballType type) {
    return {"BallView_" + EnumName(type), [type](Node& root) { LayBallView(type, root); }};
}

}  // namespace Quorvane
