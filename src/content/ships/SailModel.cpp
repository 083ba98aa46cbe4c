/*
 * Makes the cloth of the sails and flags. Each sail of the requested group is a grid over u and v,
 * placed where Drawing puts it when full of wind. Every vertex also stores the offset from there
 * to its place in Furled, so one mesh holds both states and a blend moves between them. Colour
 * carries the shading, and the texture point selects the half of the canvas picture with or
 * without the emblem.
 */
#include "content/ships/RigModel.h"

namespace Quorvane {
namespace {

using Sail = SailPlan::Sail;
using Cut = SailPlan::Cut;

constexpr int Battens = 6;

float Arch(float along) {
    // Rises from 0 at the ends to 1 at 0.5. The sine of a rounded pi can come out just below 0,
    // which the maximum removes.
    return std::max(std::sin(along * Math::Pi), 0.f);
}

/// A point of the sail when it draws: u runs along the head, v from the head to the foot.
Vec3 Drawing(const Sail& sail, float u, float v) {
    const Vec3 head = Math::Lerp(sail.head.from, sail.head.to, u);
    const Vec3 foot = Math::Lerp(sail.foot.from, sail.foot.to, u);
    const Vec3 flat = Math::Lerp(head, foot, v);
    switch (sail.cut) {
        case Cut::Square:
            // The foot is cut hollow, and flies free between its corners.
            return flat + (head - foot) * 0.17f * Arch(u) * v * v +
                   sail.belly * (0.7f * Arch(u) * Arch(v * 0.72f) + 0.42f * Arch(v));
        // The factor 0.85 moves the deepest point aft to u = 0.59 and leaves the edge at u = 1
        // with 0.45 of the curve.
        case Cut::ForeAndAft: return flat + sail.belly * Arch(u * 0.85f) * Arch(v);
        case Cut::Battened: break;
    }
    // Zero at every sixth of the height, where a batten holds the cloth flat, and 1 midway between
    // two battens.
    const float panel = std::abs(std::sin(v * Battens * Math::Pi));
    const Vec3 roach = (sail.head.to - sail.head.from) * u * (0.2f * Arch(v) - 0.035f * panel);
    return flat + roach + sail.belly * Arch(u) * (Arch(v) * 0.7f + 0.22f * panel);
}

/// The same point when the sail is gathered to its head, in three bunches.
Vec3 Furled(const Sail& sail, float u, float v) {
    const Vec3 head = Math::Lerp(sail.head.from, sail.head.to, u);
    // Runs from the middle of the head to the middle of the foot. The two must not coincide, nor
    // may the belly be zero, as neither could be normalised.
    const Vec3 down = Math::Normalized(sail.foot.from + sail.foot.to - sail.head.from - sail.head.to);
    // Peaks at u = 1/6, 1/2 and 5/6 form the bunches. The bulk is 0.45 at the ends and 1.1 in the
    // middle, whatever the drop of the sail.
    const float bulk = 0.45f + 0.3f * Arch(u) + 0.35f * std::abs(std::sin(u * 3 * Math::Pi));
    return head + (down * v + Math::Normalized(sail.belly) * 0.55f * Arch(v)) * bulk;
}

/// The picture has two halves: the left with the emblem, the right without.
Vec2 CanvasPoint(const Sail& sail, float u, float v) {
    // Stopping 0.004 short of each edge keeps texture filtering from drawing in the other half.
    const float across = Math::Lerp(0.004f, 0.496f, u) + (sail.bearsEmblem ? 0 : 0.5f);
    // A battened sail has its boom as the head, so its v runs upwards. Flipping the others puts
    // the top of the picture at the top of either kind.
    return {across, sail.cut == Cut::Battened ? v : 1 - v};
}

glm::ivec2 ClothCells(const Sail& sail, ModelDetail detail) {
    // The arrays are indexed by the enum's value, finest first, so they depend on the order of
    // ModelDetail.
    const int level = static_cast<int>(detail);
    // Two rows to a panel put one on each batten and one at the fullest part between.
    if (sail.cut == Cut::Battened) return {std::array{5, 3, 2}[level], detail == ModelDetail::Far ? 3 : 2 * Battens};
    if (sail.cut == Cut::ForeAndAft) return std::array<glm::ivec2, 3>{{{4, 4}, {2, 2}, {1, 1}}}[level];
    return std::array<glm::ivec2, 3>{{{6, 5}, {4, 3}, {2, 2}}}[level];
}

}  // namespace

MeshBuilder BuildSails(const HullForm& form, const SailPlan& plan, int group, ModelDetail detail) {
    MeshBuilder mesh;
    const bool ragged = form.design.style == ShipStyle::Ghost && detail != ModelDetail::Far;
    for (const Sail& sail : plan.sails) {
        if (sail.group != group) continue;
        // Twice the columns gives an even count, so both corners have even numbers and stay whole
        // while the odd vertices between them are torn upwards.
        const glm::ivec2 cells = ClothCells(sail, detail) * glm::ivec2(ragged ? 2 : 1, 1);
        mesh.Grid(cells.x, cells.y, sail.belly, [&](float u, float v) {
            const bool torn = ragged && v == 1 && Math::RoundToInt(u * static_cast<float>(cells.x)) % 2 == 1;
            // Changing v itself, before anything is computed from it, keeps position, shade,
            // picture and furled shape in step.
            if (torn) v -= 0.3f * Math::Noise(u * 9 + sail.head.from.z, sail.head.from.y);
            const bool batten = sail.cut == Cut::Battened && std::abs(std::sin(v * Battens * Math::Pi)) < 0.1f &&
                                detail != ModelDetail::Far;
            const float shade = batten ? 0.62f : 0.86f + 0.14f * Arch(0.1f + v * 0.6f);

            Vertex vertex = MeshBuilder::Point(Drawing(sail, u, v), {shade, shade, shade, Arch(u) * Arch(v * 0.75f)});
            vertex.uv = CanvasPoint(sail, u, v);
            vertex.shapeOffset = Furled(sail, u, v) - vertex.position;
            return vertex;
        });
    }
    return mesh;
}

MeshBuilder BuildFlags(const SailPlan& plan) {
    MeshBuilder mesh;
    const Vec3 fly = Math::Euler(0, -50, 0) * -Math::Forward;
    for (const auto& mast : plan.masts) {
        // The main mast is recognised by its address, so the loop has to take masts by reference;
        // a copy would never match.
        const float hoist = mast.Length() * (&mast == &plan.MainMast() ? 0.13f : 0.085f);
        // The larger main flag is lowered no further than the others. On a mast of 30 it is 3.9
        // high and starts 2.55 below the truck, so it stands 1.35 above it.
        const Vec3 tack = mast.truck - Math::Up * std::min(hoist, mast.Length() * 0.085f);
        mesh.Grid(6, 1, Math::Right, [&](float u, float v) {
            Vertex vertex =
                MeshBuilder::Point(tack + (fly * u * 1.6f + Math::Up * (v - 0.12f * u * u)) * hoist, {1, 1, 1, u});
            vertex.uv = Vec2(u, v) * 0.99f + 0.005f;
            return vertex;
        });
    }
    return mesh;
}

}  // namespace Quorvane
