/*
 * Makes the timber and ropes of a ship as three separate meshes: masts with the bowsprit, yards,
 * and rigging. The positions come from the sail plan, and the rigging also asks the hull form
 * where the rail is. Lower detail means fewer sides and ropes, and a far mast is a single spar.
 * The rigging is built in two stages: ropes to the ship's sides are made for one side and
 * mirrored, and the rest are added after that.
 */
#include "content/ships/RigModel.h"

namespace Quorvane {
namespace {

using Mast = SailPlan::Mast;

constexpr Color Tarred = Color::Hex(0x2a211c);
constexpr Color Hemp = Color::Hex(0x5c4630);
// Heights are shares of the mast, so the top sits at 0.375 and the crosstrees at 0.72, each a
// little above the yard it is derived from.
constexpr float TopHeight = SailPlan::LowerYard + 0.035f;
constexpr float CrosstreesHeight = SailPlan::TopsailYard + 0.03f;

void AddMast(MeshBuilder& mesh, const Mast& mast, const Livery& livery, ModelDetail detail) {
    // Longer masts are thicker: a length of 20 gives 0.2 + 0.26 = 0.46.
    const float radius = 0.2f + mast.Length() * 0.013f;
    // The plan measures a mast from the waist rail. Starting a bulwark's height lower stands it on
    // the deck instead of leaving it in the air.
    const Vec3 step = mast.foot - Math::Up * HullForm::BulwarkHeight;
    if (detail == ModelDetail::Far) return mesh.Spar(step, mast.truck, radius * 1.3f, 0.14f, livery.spars, 3);

    const bool near = detail == ModelDetail::Near;
    const int sides = near ? 7 : 4;
    mesh.Spar(step, mast.At(TopHeight), radius, radius * 0.8f, livery.spars, sides);
    // The upper mast starts at 0.68 of the radius, inside the 0.8 with which the lower one ends,
    // so the step is hidden within the top.
    mesh.Spar(mast.At(TopHeight), mast.truck, radius * 0.68f, 0.12f, livery.spars, sides);
    const float top = radius * 2.9f;
    mesh.Turned(mast.At(TopHeight), {{radius, -0.7f}, {top, -0.1f}, {top, 0.25f}, {0, 0.25f}}, livery.planking,
                near ? 8 : 4);
    if (!near) return;

    mesh.Spar(mast.At(TopHeight), mast.At(TopHeight + 0.08f), radius * 0.85f, radius * 0.85f, livery.planking, 5);
    mesh.Block(mast.At(CrosstreesHeight), {top * 1.2f, 0.22f, 0.7f}, livery.planking);
    mesh.Turned(mast.truck, {{0, -0.2f}, {0.3f, 0.1f}, {0, 0.5f}}, livery.trim, 5);
    for (float height : {0.1f, 0.2f})
        mesh.Spar(mast.At(height), mast.At(height + 0.014f), radius * 1.08f, radius * 1.08f, livery.planking, 6);
}

/// A fan of ropes from a spread of feet up to one head, with rungs across it.
void AddShrouds(MeshBuilder& mesh, Vec3 fore, Vec3 aft, Vec3 head, int ropes, int rungs) {
    // Needs at least two ropes, because the spread is divided by ropes - 1. Four ropes stand at 0,
    // 1/3, 2/3 and 1 between the two feet.
    for (int rope = 0; rope < ropes; ++rope) {
        mesh.Rope(Math::Lerp(fore, aft, static_cast<float>(rope) / static_cast<float>(ropes - 1)), head, 0.085f,
                  Tarred);
    }
    for (int rung = 1; rung <= rungs; ++rung) {
        // The 2 keeps the rungs clear of the head, where the ropes run together: nine rungs lie at
        // 1/11 to 9/11 of the way up. With 0 rungs the loop does nothing.
        const float height = static_cast<float>(rung) / static_cast<float>(rungs + 2);
        mesh.Rope(Math::Lerp(fore, head, height), Math::Lerp(aft, head, height), 0.055f, Tarred);
    }
}

void AddSideRigging(MeshBuilder& mesh, const HullForm& form, const Mast& mast, bool near) {
    const auto chainplate = [&](float metresAft) {
        // Turns a distance into a share of the ship's length: 3 aft on a ship 30 long is 0.1 of a
        // station. The rail is looked up at that station, so the feet follow its height.
        const float station = mast.station - metresAft / form.design.Length();
        return form.At(station, form.RailAt(station));
    };
    AddShrouds(mesh, chainplate(0.5f), chainplate(3.8f), mast.At(TopHeight) + Math::Right * 0.4f, near ? 4 : 3,
               near ? 9 : 0);
    mesh.Rope(chainplate(5), mast.At(SailPlan::TopgallantYard), 0.06f, Tarred);
    if (!near || form.design.style == ShipStyle::Eastern) return;

    const Vec3 rim = mast.At(TopHeight) + Math::Right * 1.35f;
    AddShrouds(mesh, rim + Math::Forward * 0.3f, rim - Math::Forward * 1.0f, mast.At(CrosstreesHeight), 3, 6);
}

}  // namespace

MeshBuilder BuildMasts(const HullForm& form, const SailPlan& plan, ModelDetail detail) {
    MeshBuilder mesh;
    const Livery& livery = form.design.livery;
    for (const Mast& mast : plan.masts) AddMast(mesh, mast, livery, detail);
    mesh.Spar(plan.bowsprit.from, plan.bowsprit.to, 0.48f, 0.13f, livery.spars, detail == ModelDetail::Near ? 6 : 3);
    return mesh;
}

MeshBuilder BuildYards(const HullForm& form, const SailPlan& plan, ModelDetail detail) {
    MeshBuilder mesh;
    const Color color = form.design.livery.spars.Scaled(0.55f);
    for (const auto& [from, to] : plan.yards) {
        if (detail != ModelDetail::Near) {
            mesh.Spar(from, to, 0.2f, 0.14f, color, 3);
            continue;
        }
        // Two spars from the middle outwards make a yard that tapers to both ends; the simpler one
        // above narrows from one end to the other.
        for (const Vec3& end : {from, to}) mesh.Spar((from + to) / 2.f, end, 0.27f, 0.12f, color, 5);
    }
    return mesh;
}

MeshBuilder BuildRigging(const HullForm& form, const SailPlan& plan, ModelDetail detail) {
    MeshBuilder mesh;
    const bool near = detail == ModelDetail::Near;
    for (const Mast& mast : plan.masts) AddSideRigging(mesh, form, mast, near);
    // Must stay between the side rigging and the stays. The stays run along the centreline and
    // would be doubled, and the lifts below already serve both arms of each yard.
    mesh.Mirror();

    const Mast& fore = plan.masts.front();
    mesh.Rope(plan.bowsprit.to, fore.At(SailPlan::TopgallantYard), 0.08f, Tarred);
    mesh.Rope(Math::Lerp(plan.bowsprit.from, plan.bowsprit.to, 0.62f), fore.At(SailPlan::TopsailYard), 0.09f, Tarred);
    mesh.Rope(Math::Lerp(plan.bowsprit.from, plan.bowsprit.to, 0.8f), form.Amidships(1, 1), 0.08f, Tarred);
    // Starts at 1 because each mast is stayed to the one ahead of it, and the foremast is stayed
    // to the bowsprit above.
    for (size_t i = 1; i < plan.masts.size(); ++i) {
        mesh.Rope(plan.masts[i].At(CrosstreesHeight), plan.masts[i - 1].At(TopHeight), 0.08f, Tarred);
        mesh.Rope(plan.masts[i].At(0.97f), plan.masts[i - 1].At(CrosstreesHeight), 0.06f, Tarred);
    }
    if (!near || form.design.style == ShipStyle::Eastern) return mesh;

    // Each yard hangs from two lifts.
    for (const auto& [from, to] : plan.yards) {
        // The list also holds the spanker's boom and gaff. Those slope, while square yards have
        // both ends at one height, so this test picks out the yards.
        if (from.y != to.y) continue;
        // The lifts meet above the middle in proportion to the yard: 3.8 up for a yard 20 long.
        const Vec3 sling = (from + to) / 2.f + Vec3(-0.3f, glm::distance(from, to) * 0.19f, -0.6f);
        for (const Vec3& arm : {from, to}) mesh.Rope(arm, sling, 0.045f, Hemp);
    }
    return mesh;
}

}  // namespace Quorvane
