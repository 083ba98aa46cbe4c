/*
 * Renders a still picture of a ship design and registers it as a sprite. Registration only wraps a
 * callback in a texture; when the callback runs, the ship is modelled, its draw list is framed to
 * fill the picture, and the list goes to the scene renderer. The meshes belong to that one call
 * and are dropped when it returns.
 */
#include "content/heraldry/Heraldry.h"
#include "content/modelling/Palette.h"
#include "content/ships/RigModel.h"
#include "content/ships/ShipModel.h"
#include "platform/render/SceneRenderer.h"
#include "platform/widgets/Sprites.h"

namespace Quorvane {
namespace {

constexpr glm::ivec2 IconSize{512, 384};
constexpr float Lens = 20;

/// The hull as it floats: what lies under water is pressed up to the waterline.
Mesh AboveWater(const Mesh& hull) {
    std::vector<Vertex> vertices = hull.Vertices();
    // A keel vertex at -3 goes to -0.5 and a rail at 4 stays. The triangles keep their indices and
    // merely flatten.
    for (Vertex& vertex : vertices) vertex.position.y = std::max(vertex.position.y, -0.5f);
    return {std::move(vertices), hull.Indices()};
}

/// Looks from off the starboard bow, through a lens that the meshes just fill.
View Framing(const std::vector<DrawItem>& items, float length) {
    const Quat rotation = Math::Euler(9, -112, 0);
    const Vec3 eye = Math::Up * length * 0.3f - rotation * Math::Forward * length * 3.f;
    View view = View::Perspective(eye, rotation, Lens, static_cast<float>(IconSize.x) / IconSize.y, length, length * 6);

    const Mat4 toClip = view.ViewProjection();
    Bounds onScreen;
    for (const DrawItem& item : items) {
        for (const Vertex& vertex : item.mesh->Vertices()) {
            const Vec4 clip = toClip * Vec4(vertex.position, 1);
            onScreen.Add({Vec2(clip) / clip.w, 0});
        }
    }
    // The picture spans 2 units each way, so 1.94 leaves a margin of 0.03 at both ends of the
    // larger extent; an extent of 0.97 gives a zoom of 2. One factor serves both axes, or the ship
    // would be stretched.
    const float zoom = 1.94f / std::max(onScreen.Size().x, onScreen.Size().y);
    view.projection = Pose(-onScreen.Center() * zoom, 0, {zoom, zoom, 1}) * view.projection;
    return view;
}

Bitmap Photograph(Engine& engine, const ShipDesign& design) {
    const auto& palette = engine.Get<Palette>();
    auto& heraldry = engine.Get<Heraldry>();
    const ShipModel model(design, ModelDetail::Near);
    Mesh hull = AboveWater(*model.hull);
    const auto flags = BuildFlags(SailPlan(HullForm(design))).Build();
    const auto cloth = palette.Sailcloth(heraldry.Canvas(design.canvas));
    const auto bunting = palette.Bunting(heraldry.Flag(design.livery.ensign));

    // The items hold bare pointers into the locals above, which must live until Snapshot returns.
    // Near detail matters too: a far model has no rigging mesh for Framing to read.
    std::vector<DrawItem> items{{&hull, palette.timber.get()},
                                {model.yards.get(), palette.timber.get()},
                                {model.rigging.get(), palette.rope.get()},
                                {flags.get(), bunting.get()}};
    for (const auto& sails : model.sails) items.push_back({sails.get(), cloth.get()});

    Lighting studio{.towardSun = Math::Euler(-30, 85, 0) * Math::Forward};
    studio.air.hazeDensity = 0;

    const View view = Framing(items, design.Length());
    return engine.Get<SceneRenderer>().Snapshot(std::move(items), view, studio, IconSize.x, IconSize.y);
}

}  // namespace

void RegisterShipIcons(Engine& engine) {
    for (const ShipDesign& design : ShipDesigns()) {
        // The callback keeps a reference to the design, so the list of designs must outlive the
        // texture.
        const auto icon = std::make_shared<Texture>(IconSize.x, IconSize.y,
                                                    [&engine, &design] { return Photograph(engine, design); });
        engine.Get<Sprites>().Register(fmt::format("{}_icon", design.name), icon);
    }
}

}  // namespace Quorvane
