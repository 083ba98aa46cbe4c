/*
 * Builds the meshes of a ship from its hull form and sail plan, and hangs them as renderers under
 * a node. Models come from a shelf keyed by design name and detail, so a second ship of the same
 * design finds them ready; the shelf is emptied when the scene is unloaded. Flags and the skirts
 * on the water bypass the shelf and are built anew at each call.
 */
#include "content/ships/ShipModel.h"

#include "content/heraldry/Heraldry.h"
#include "content/modelling/Palette.h"
#include "content/ships/HullModel.h"
#include "content/ships/RigModel.h"
#include "platform/render/Renderer.h"

namespace Quorvane {
namespace {

/// Keeps the models built since the scene was loaded.
class ModelShelf : public System {
public:
    explicit ModelShelf(Engine& engine) : System(engine) {
        engine.SceneUnloaded.Add(*this, [this] { _models.clear(); });
    }

    const ShipModel& Get(const ShipDesign& design, ModelDetail detail) {
        // The model is built only if its key is missing. References stay valid while other models
        // are added, as map nodes do not move, but not beyond the next unload. The key views the
        // design's name, whose text must outlive the entry.
        return _models.try_emplace({design.name, detail}, design, detail).first->second;
    }

private:
    std::map<std::pair<std::string_view, ModelDetail>, ShipModel> _models;
};

/// Skins are matched to a sail by these letters in its name.
std::string_view ClassMark(const ShipDesign& design) {
    return design.IsLight() ? "CV" : design.IsHeavy() ? "SL" : "FR";
}

/// A band around the waterline, from just inside the hull out to `reach` metres; v runs outwards.
MeshPtr BuildSkirt(const HullForm& form, float reach, Color inner, Color outer) {
    constexpr int segments = 12;
    MeshBuilder mesh;
    mesh.Grid(segments + 1, 1, Math::Up, [&](float u, float v) {
        // The last step turns the corner of the stern.
        const float along = u * (segments + 1) / segments;
        // Step 1 of 12 gives station 0.976 and step 12 gives 0: the power packs the steps towards
        // the bow. Step 13 would pass the stern, so it is held at 0 and told apart by its `along`
        // of about 1.08.
        const float station = 1 - std::pow(std::min(along, 1.f), 1.5f);
        const bool astern = along > 1.01f;
        const Vec3 edge = astern ? form.Amidships(0, 0) : form.At(station, 0);
        // The direction is straight ahead at the stem, leans aft over the last tenth before the
        // stern and is straight astern at the end, so that the mirrored halves meet on the centre
        // line.
        const Vec3 outward = Math::Normalized(astern   ? -Math::Forward
                                              : u == 0 ? Math::Forward
                                                       : Math::Flat(form.Outward(station, 0)) -
                                                             Math::Forward * Math::InverseLerp(0.1f, 0, station));
        Vertex vertex =
            MeshBuilder::Point(Math::Flat(edge) + outward * (v * (reach + 0.6f) - 0.6f), v == 0 ? inner : outer);
        // The texture advances by one for 6 metres of length; the extra -0.6 gives the strip
        // across the stern a stretch of its own.
        vertex.uv = {edge.z / 6 + (astern ? -0.6f : 0), 0.02f + 0.96f * v};
        return vertex;
    });
    mesh.Mirror();
    return mesh.Build();
}

}  // namespace

ShipModel::ShipModel(const ShipDesign& design, ModelDetail detail) {
    const HullForm form(design);
    const SailPlan plan(form);
    MeshBuilder body = BuildHullShell(form, detail);
    body.Append(BuildHullFittings(form, detail));
    body.Append(BuildMasts(form, plan, detail));
    hull = body.Build();
    yards = BuildYards(form, plan, detail).Build();
    // A far model leaves this null, which AddShipModel checks before it adds the node.
    if (detail != ModelDetail::Far) rigging = BuildRigging(form, plan, detail).Build();
    for (int group = 0; group < SailGroups; ++group) sails[group] = BuildSails(form, plan, group, detail).Build();
}

void AddShipModel(Node& root, const ShipDesign& design, ModelDetail detail) {
    Engine& engine = root.GetEngine();
    const auto& palette = engine.Get<Palette>();
    const ShipModel& model = engine.Get<ModelShelf>().Get(design, detail);
    root.AddChild("hull").Add<MeshRenderer>(model.hull, palette.timber).castsShadows = true;
    root.AddChild("yards").Add<MeshRenderer>(model.yards, palette.timber).castsShadows = true;
    if (model.rigging) root.AddChild("rigging").Add<MeshRenderer>(model.rigging, palette.rope);

    const auto cloth = palette.Sailcloth(engine.Get<Heraldry>().Canvas(design.canvas));
    for (int group = 0; group < SailGroups; ++group) {
        // A heavy ship's first group becomes "SL_sails_1". Empty groups get a node too, so the
        // numbers do not shift between designs.
        Node& sails = root.AddChild(fmt::format("{}_sails_{}", ClassMark(design), group + 1));
        sails.Add<SkinnedMeshRenderer>(model.sails[group], cloth).castsShadows = true;
    }
}

void AddShipFlags(Node& root, const ShipDesign& design) {
    Engine& engine = root.GetEngine();
    const auto bunting = engine.Get<Palette>().Bunting(engine.Get<Heraldry>().Flag(design.livery.ensign));
    root.AddChild("flag").Add<SkinnedMeshRenderer>(BuildFlags(SailPlan(HullForm(design))).Build(), bunting);
}

void AddShipWash(Node& root, const ShipDesign& design) {
    const auto& palette = root.GetEngine().Get<Palette>();
    const HullForm form(design);
    const Color deep = Color::Hex(0x03222e);
    root.AddChild("shade").Add<MeshRenderer>(BuildSkirt(form, 5.5f, deep.WithAlpha(0.5f), deep.WithAlpha(0)),
                                             palette.shade);
    root.AddChild("wash").Add<MeshRenderer>(BuildSkirt(form, 2.8f, {}, {}), palette.wash).detailRange.to = 450;
}

}  // namespace Quorvane
