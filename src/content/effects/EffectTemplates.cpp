#include "content/effects/Effects.h"

#include "battle/MapEdgeView.h"
#include "battle/views/AnimShipDeath.h"
#include "content/modelling/Patterns.h"
#include "game/App.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Animator.h"
#include "presentation/environment/WindSpark.h"

namespace Quorvane {
namespace {

constexpr float SinkingSeconds = 15;

/// The wreck lists and settles, hangs for a moment, then goes down by the stern.
void LaySinking(AnimShipDeath& death, Node& root) {
    death.sinkTime = 10;
    death.anchor = root.AddChild("anchor");
    death.anim = root.Add<Timeline>();
    death.anim->clip = {
        .seconds = SinkingSeconds, .pose = [anchor = death.anchor](float progress) {
            static const Curve depth{{0, 0}, {0.3f, -2.2f, -9, -9}, {0.6f, -10, -50, -50}, {1, -48, -110, -110}};
            static const Curve list{{0, 0, 150, 150}, {0.2f, 21}, {0.3f, 18}, {0.8f, 36}};
            static const Curve trim{{0.1f, 0}, {0.85f, -38}};
            anchor->SetLocalPosition({0, depth.Evaluate(progress), 6 * progress});
            anchor->SetLocalEulerAngles({trim.Evaluate(progress), 14 * progress, list.Evaluate(progress)});
        }};
}

/// A line of light that thins out towards its tail.
struct SparkPicture : System {
    using System::System;

    TexturePtr texture = PaintTexture(
        16, 64, [](Vec2 at) { return Grey(1, Ramp(0.5f * at.y, 0, std::abs(at.x - 0.5f)) * Ramp(1, 0.85f, at.y)); });
};

void LayWindSpark(WindSpark& spark, Node& root) {
    spark.alphaInLifetime = {{0, 0}, {0.25f, 0.55f}, {0.75f, 0.55f}, {1, 0}};
    Node& streak = root.AddChild("Streak");
    streak.SetLocalPosition({0, 4, 0});
    // Tilted, so that it shows both from above and from the side.
    streak.SetLocalEulerAngles({0, 0, 50});
    streak.Add<SpriteRenderer>(root.GetEngine().Get<SparkPicture>().texture, Vec2(0.8f, 13));
}

}  // namespace

void AddMapEdgeFence(Node& root, float edgeSize) {
    // Slanting bars that rise from a line on the water. Stood up, the top of the picture is at the bottom.
    const auto fence = PaintTexture(2048, 32, [](Vec2 at) {
        constexpr float bars = 80;
        const float bar = Ramp(0.2f, 0.3f, Math::PingPong(at.x * bars + at.y * 0.8f, 0.5f));
        return Color::Hex(0xff4a36, std::max(0.75f * bar * at.y, Ramp(0.86f, 0.92f, at.y)));
    });
    root.Add<MeshRenderer>(MakePlane(Vec2(edgeSize)), Material::Unlit(Grey(1, 0), fence));
}

void RegisterEffectTemplates(Templates& templates) {
    templates.Add<AnimShipDeath>(LaySinking, App::ShipDeathAnimName);
    templates.Add<WindSpark>(LayWindSpark);
    templates.Add<MapEdgeView>([](MapEdgeView& view, Node& root) { AddMapEdgeFence(root, view.edgeSize); });
}

}  // namespace Quorvane
