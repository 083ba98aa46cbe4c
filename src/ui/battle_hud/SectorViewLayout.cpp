#include "platform/render/Texture.h"
#include "ui/battle_hud/SectorViewTurnable.h"
#include "ui/theme/Palette.h"

namespace Quorvane {
namespace {

namespace Colors = Theme::Colors;

constexpr int LaneWidth = 128, LaneLength = 256;

/// A faint lane with bright edges, a dashed line of fire and a bar at the end of the guns' range.
/// `across` is 0 in the middle and 1 at either edge; `along` runs from the ship to the end of the range.
float LaneOpacity(float across, float along) {
    const auto line = [](float distance, float halfWidth) { return Math::Clamp01(2 - std::abs(distance) / halfWidth); };
    const float edges = line(across - 0.95f, 0.02f);
    const float end = line(along - 0.975f, 0.012f);
    const float dashes = Math::Repeat(along * 12, 1) < 0.5f ? line(across, 0.012f) * 0.6f : 0;
    const float ground = across < 0.95f ? 0.16f + 0.16f * across * across : 0;
    return std::max({edges, end, dashes, ground}) * Math::SmoothStep(0, 1, along * 8);
}

Bitmap PaintLane() {
    Bitmap lane(LaneWidth, LaneLength);
    for (int y = 0; y < LaneLength; ++y) {
        for (int x = 0; x < LaneWidth; ++x) {
            const Vec2 at = (Vec2(x, y) + 0.5f) / Vec2(LaneWidth, LaneLength);
            lane.At(x, y) = Color32::From(Colors::White.WithAlpha(LaneOpacity(std::abs(at.x * 2 - 1), at.y)));
        }
    }
    return lane;
}

/// One picture for all the views, for as long as any of them lives.
TexturePtr LaneTexture() {
    static std::weak_ptr<Texture> shared;
    TexturePtr texture = shared.lock();
    if (!texture) shared = texture = std::make_shared<Texture>(LaneWidth, LaneLength, PaintLane);
    return texture;
}

}  // namespace

void Lay(SectorView& view, Node& root) {
    using enum SectorView::ViewState;
    view.render = root.Add<MeshRenderer>();
    view.render->SetComponentEnabled(false);

    const auto paint = [&view](SectorView::ViewState state, Color color) {
        view.materials.at(static_cast<size_t>(state)) = Material::Unlit(color, LaneTexture(), RenderQueue::Decal);
    };
    paint(Loading, Colors::Night.WithAlpha(0.5f));
    paint(Prepare, Colors::Warning.WithAlpha(0.6f));
    paint(Ready, Colors::White.WithAlpha(0.7f));
    paint(OffTarget, Colors::White.WithAlpha(0.4f));
    paint(OnTarget, Colors::Gold);
    paint(EnemyOnTarget, Colors::Enemy.WithAlpha(0.8f));
}

void Lay(SectorViewTurnable& view, Node& root) {
    view.meshesPivot = root.AddChild("Pivot");
    Lay(static_cast<SectorView&>(view), *view.meshesPivot);
}

}  // namespace Quorvane
