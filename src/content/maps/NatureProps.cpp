/*
 * Builds palms, pines, leafy crowns and boulders out of a few flat faces, each varied by the
 * random numbers it is handed. Crowns and boulders share one dome, Lump, and differ in size,
 * colour and lighting. The models stand at the origin, for the caller to place and scale.
 */
#include "content/maps/Props.h"

namespace Quorvane::Props {
namespace {

constexpr Color Bark = Color::Hex(0x8a6642);

/// A faceted dome with uneven corners, darker towards its foot.
MeshBuilder Lump(Vec3 size, Color color, Random& random) {
    constexpr int sides = 5;
    std::array<Vec3, sides> foot, shoulder;
    for (int side = 0; side < sides; ++side) {
        const float yaw = 360.f * static_cast<float>(side) / sides;
        foot[side] = Math::Euler(0, yaw, 0) * Vec3{0, -0.3f, random.Range(0.85f, 1.1f)} * size;
        // The shoulder is turned by half of the 72 degrees between corners, so its corners sit
        // between those of the foot and the sides close as a zigzag of triangles.
        shoulder[side] =
            Math::Euler(0, yaw + 36, 0) * Vec3{0, random.Range(0.5f, 0.75f), random.Range(0.7f, 0.95f)} * size;
    }
    MeshBuilder mesh;
    for (int side = 0; side < sides; ++side) {
        const int next = (side + 1) % sides;
        mesh.Face({foot[side], foot[next], shoulder[side]}, shoulder[side], color.Scaled(0.8f));
        mesh.Face({shoulder[side], foot[next], shoulder[next]}, Math::Flat(foot[next]), color.Scaled(0.9f));
        mesh.Face({shoulder[side], shoulder[next], Math::Up * size.y}, Math::Up, color);
    }
    return mesh;
}

}  // namespace

MeshBuilder Palm(Random& random) {
    MeshBuilder mesh;
    const float height = random.Range(11.f, 15.f);
    const Vec3 top(random.Range(1.f, 4.f), height, 0);
    // At half the height the trunk has already made 70 percent of its lean, so it bends upright: a
    // top at (3, 12) has its knee at (2.1, 6).
    const Vec3 knee(top.x * 0.7f, height * 0.5f, 0);
    mesh.Spar({}, knee, 0.6f, 0.42f, Bark, 3);
    mesh.Spar(knee, top, 0.42f, 0.3f, Bark, 3);

    const Color green = Math::Lerp(Color::Hex(0x2f8f3a), Color::Hex(0x6cbb3c), random.Value());
    for (int frond = 0; frond < 7; ++frond) {
        const Quat turn = Math::Euler(frond % 2 == 0 ? -16 : 8, 360.f / 7 * static_cast<float>(frond), 0);
        const Vec3 left = top + turn * Vec3(-1.25f, 0.9f, 3.4f), right = top + turn * Vec3(1.25f, 0.9f, 3.4f);
        mesh.Face({top, left, right}, Math::Up, green.Scaled(0.85f));
        // The sides rise 0.9 above the top and the tip hangs 1.9 below it, which arches the frond.
        mesh.Face({left, top + turn * Vec3(0, -1.9f, 7), right}, Math::Up, green);
    }
    return mesh;
}

MeshBuilder Pine(bool snowy, Random& random) {
    MeshBuilder mesh;
    const Color needles = Math::Lerp(Color::Hex(0x1f4d3d), Color::Hex(0x35704a), random.Value());
    mesh.Turned({}, {{4, 1}, {0, 10}}, needles.Scaled(0.85f), 5);
    // Each tier starts below the tip of the one beneath and wider than it is there: at 5.5 the
    // lowest has narrowed to 2, against 3.1 here.
    mesh.Turned({}, {{3.1f, 5.5f}, {0, 13}}, needles, 5);
    mesh.Turned({}, {{2, 10}, {0, 16}}, snowy ? Color::Hex(0xdfeaf0) : needles.Scaled(1.15f), 5);
    return mesh;
}

MeshBuilder Crown(Color leaves, Random& random) {
    MeshBuilder crown = Lump({5, 7, 5}, leaves, random);
    crown.Append(Lump({4, 4.4f, 4}, leaves.Scaled(1.12f), random), Pose({4, 0, 1}, 30));
    // Lit as a ball is, which reads as foliage where facets would read as stone.
    crown.Edit([](Vertex& vertex) {
        vertex.normal = Math::Normalized(vertex.position + vertex.normal * 2.f + Math::Up * 2.f);
    });
    return crown;
}

MeshBuilder Boulder(Color rock, Random& random) {
    return Lump({1, 1.1f, 0.8f}, rock.Scaled(0.85f), random);
}

}  // namespace Quorvane::Props
