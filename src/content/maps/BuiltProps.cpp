/*
 * Models the buildings and harbour furniture of the maps out of blocks, lathe-turned profiles,
 * flat panels and spars. Sizes are in metres, and the parts are placed around an origin at ground
 * or water level, with height along y. A builder starts from an empty mesh, adds its parts in code
 * and returns the mesh by value, so nothing is shared between calls. House puts Windows and Roof
 * together, and Fort in turn reuses Tower and House, so a change to one of those shows in the
 * larger buildings too. Cargo alone depends on a random generator, which the caller passes in.
 */
#include "content/maps/Props.h"

namespace Quorvane::Props {
namespace {

constexpr Color Whitewash = Color::Hex(0xfaf5e8);
constexpr Color Timber = Color::Hex(0x8b6239);
constexpr Color DarkTimber = Color::Hex(0x4c3524);
constexpr Color Glass = Color::Hex(0x2c3d52);
constexpr Color Lamp = Glowing(Color::Hex(0xffd98a));
constexpr Color Signal = Color::Hex(0xcc3b30);
constexpr Color Verdigris = Color::Hex(0x4fa58e);
/// Buildings go on below their origin, so that they can stand on a slope.
constexpr float Footing = 6;
// Windows rounds wall height over this to get its rows: a wall of 10 gives 2.94, so three rows,
// the top one centred at 8.67.
constexpr float StoreyHeight = 3.4f;

/// A pitched roof with its two gables, the ridge along z.
MeshBuilder Roof(Vec3 size, Color tiles, Color wall) {
    MeshBuilder mesh;
    const Vec3 half = size / 2.f;
    // The roof rises by 0.4 of its width: 10 wide on walls of 10 puts the ridge at 14.
    const float ridge = size.y + size.x * 0.4f;
    for (float side : {-1.f, 1.f}) {
        // The eaves hang out past the wall and half a metre below its top, so the slope still
        // passes just over the wall's upper edge.
        const Vec3 eaves(side * (half.x + 0.7f), size.y - 0.5f, half.z + 0.6f);
        mesh.Face({eaves, {0, ridge, eaves.z}, {0, ridge, -eaves.z}, eaves * Vec3(1, 1, -1)}, Math::Up, tiles);
        // The gable stops 0.1 short of the ridge to stay beneath the tiles.
        mesh.Face({{-half.x, size.y, side * half.z}, {0, ridge - 0.1f, side * half.z}, {half.x, size.y, side * half.z}},
                  Math::Forward * side, wall);
    }
    return mesh;
}

/// Rows of windows on the wall that faces -z.
MeshBuilder Windows(float width, float height, float depth, Color shutters, bool withDoor) {
    MeshBuilder mesh;
    // At least two columns, however narrow the wall; 12 wide gives three, centred at -4, 0 and 4.
    const int columns = std::max(2, Math::FloorToInt(width / 3.2f));
    for (int storey = 0; storey < Math::RoundToInt(height / StoreyHeight); ++storey) {
        for (int column = 0; column < columns; ++column) {
            const Vec3 center(width * ((column + 0.5f) / columns - 0.5f), StoreyHeight * (storey + 0.55f),
                              -depth / 2 - 0.08f);
            // The door takes the place of the middle ground-floor window; with an even number of
            // columns it falls just right of the middle.
            if (withDoor && storey == 0 && column == columns / 2) {
                mesh.Panel(center - Math::Up * 0.5f, Math::Right * 0.9f, Math::Up * 1.4f, -Math::Forward, DarkTimber);
                continue;
            }
            // The shutters are one panel wider than the glass, which lies 0.08 further out and so
            // covers their middle without flickering against them.
            if (withDoor) mesh.Panel(center, Math::Right * 1.05f, Math::Up * 0.85f, -Math::Forward, shutters);
            // Lit windows follow a fixed pattern, so a house looks the same each time: with three
            // columns the lamps are at column 2 of the ground floor and column 1 of the third.
            mesh.Panel(center - Math::Forward * 0.08f, Math::Right * 0.52f, Math::Up * 0.85f, -Math::Forward,
                       (storey * 3 + column + columns) % 5 == 0 ? Lamp : Glass);
        }
    }
    return mesh;
}

}  // namespace

MeshBuilder House(const HouseStyle& style) {
    MeshBuilder mesh;
    const Vec3 size = style.size;
    // The base drops by Footing and the height grows by as much, so the wall top stays at size.y.
    mesh.Block(-Math::Up * Footing, size + Math::Up * Footing, style.wall);
    mesh.Append(Windows(size.x, size.y, size.z, style.warehouse ? DarkTimber : Color::Hex(0x3b8088), true));
    // Width and depth change places because the turned wall spans z and stands half of size.x out.
    // The back wall stays blank.
    for (float yaw : {-90.f, 90.f}) mesh.Append(Windows(size.z, size.y, size.x, {}, false), Pose({}, yaw));
    if (style.warehouse) {
        mesh.Append(Roof(size, style.roof, style.wall));
        // The warehouse keeps its ridge along z, so a gable faces the front and carries this hatch
        // and the hoisting beam. The beam is 3 above the walls, under the ridge only if the house
        // is wider than 7.5.
        mesh.Panel({0, size.y + 1.2f, -size.z / 2 - 0.1f}, Math::Right * 0.9f, Math::Up * 1.1f, -Math::Forward,
                   DarkTimber);
        mesh.Spar({0, size.y + 3, -size.z / 2}, {0, size.y + 3, -size.z / 2 - 2.4f}, 0.2f, 0.14f, DarkTimber, 4);
    } else {
        // The quarter turn runs the ridge along x; swapping the sides first makes the roof fit the
        // walls again.
        mesh.Append(Roof({size.z, size.y, size.x}, style.roof, style.wall), Pose({}, 90));
        // The chimney starts at the wall top and ends 1.2 above the ridge, whatever the depth: 10
        // deep gives a ridge at 4 and a chimney of 5.2.
        mesh.Block({size.x * 0.3f, size.y, 0.8f}, {1.1f, size.z * 0.4f + 1.2f, 1.1f}, style.wall.Scaled(0.85f));
    }
    return mesh;
}

MeshBuilder Lighthouse() {
    MeshBuilder mesh;
    constexpr int sides = 10;
    mesh.Turned({}, {{6.2f, -Footing}, {5.8f, 2}, {0, 2}}, Color::Hex(0xb5aa98), sides);
    // A band starts with the radius and height at which the one below ends, so the shaft tapers
    // without steps, from 4.6 wide at height 2 to 2.8 at 25.
    for (int band = 0; band < 5; ++band) {
        const auto level = static_cast<float>(band);
        mesh.Turned({}, {{4.6f - 0.36f * level, 2 + 4.6f * level}, {4.24f - 0.36f * level, 6.6f + 4.6f * level}},
                    band % 2 == 0 ? Whitewash : Signal, sides);
    }
    // The gallery begins at 24, a metre inside the shaft, which hides the join.
    mesh.Turned({}, {{2.8f, 24}, {4, 25.2f}, {4, 26}, {0, 26}}, DarkTimber, sides);
    mesh.Turned({}, {{2, 26}, {2, 29}}, Lamp, sides);
    mesh.Turned({}, {{2.9f, 29}, {1.3f, 30.8f}, {0, 33}}, Signal, sides);
    return mesh;
}

MeshBuilder Tower(float radius, float height, Color stone) {
    MeshBuilder mesh;
    // Twice the usual footing, to reach as deep as the block of the fort that the towers stand
    // around.
    mesh.Turned({}, {{radius * 1.2f, -2 * Footing}, {radius, height - 2}}, stone);
    mesh.Turned({}, {{radius, height - 2}, {radius * 1.2f, height - 1}, {radius * 1.2f, height}, {0, height}},
                stone.Scaled(0.88f));
    MeshBuilder merlon;
    merlon.Block({0, height, radius}, {radius * 0.6f, 1.3f, 0.7f}, stone);
    // The slit must clear the taper: at radius 3.8 and height 12 the stone is about 3.9 out here
    // and the panel 4.03.
    merlon.Panel({0, height * 0.6f, radius * 1.06f}, Math::Right * 0.3f, Math::Up, Math::Forward, Glass);
    for (int side = 0; side < 4; ++side) mesh.Append(merlon, Pose({}, 90.f * static_cast<float>(side)));
    return mesh;
}

MeshBuilder Fort(Color stone) {
    MeshBuilder mesh;
    // The block runs from -12 up to 8, which is the floor on which the house below is placed; the
    // house's own footing disappears inside it.
    mesh.Block(-Math::Up * 2.f * Footing, {26, 2 * Footing + 8, 22}, stone.Scaled(0.92f));
    for (const Vec2& corner : {Vec2(-13, -11), Vec2(13, -11), Vec2(13, 11), Vec2(-13, 11)}) {
        mesh.Append(Tower(3.8f, 12, stone), Pose({corner.x, 0, corner.y}));
    }
    mesh.Append(House({{12, 10, 10}, stone, Color::Hex(0x5a6170)}), Pose({0, 8, 1}));
    return mesh;
}

MeshBuilder Pagoda() {
    MeshBuilder mesh;
    mesh.Block(-Math::Up * Footing, {12, Footing + 1, 12}, Whitewash);
    for (int tier = 0; tier < 3; ++tier) {
        const float width = 8 - 2 * static_cast<float>(tier);
        // Floors are 5 apart but a tier's roof reaches 5.6 above its floor, so the next storey
        // grows out of it without a gap.
        const Vec3 floor(0, 1 + 5 * static_cast<float>(tier), 0);
        mesh.Block(floor, {width, 4, width}, Signal);
        mesh.Turned(floor, {{0, 3}, {width * 1.35f, 3.6f}, {width * 0.8f, 4}, {width * 0.4f, 5.6f}},
                    Color::Hex(0xe9b33c), 4);
    }
    // The last roof ends at 16.6, so the spire starts slightly inside it.
    mesh.Turned({}, {{1.5f, 16.4f}, {0.5f, 18}, {0, 24}}, Color::Hex(0xffd466), 6);
    return mesh;
}

MeshBuilder Belfry() {
    MeshBuilder mesh;
    mesh.Block(-Math::Up * Footing, {7, Footing + 21, 7}, Whitewash);
    mesh.Block(Math::Up * 14.5f, {7.8f, 0.7f, 7.8f}, Color::Hex(0xd9c39a));
    mesh.Block(Math::Up * 21.f, {8, 0.8f, 8}, Color::Hex(0xd9c39a));
    for (int side = 0; side < 4; ++side) {
        const Quat turn = Math::Euler(0, 90.f * static_cast<float>(side), 0);
        mesh.Panel(turn * Vec3(0, 18, 3.6f), turn * Math::Right * 1.1f, Math::Up * 1.9f, turn * Math::Forward, Glass);
    }
    mesh.Turned({}, {{3.6f, 21.8f}, {3.5f, 23.8f}, {2.3f, 26}, {0.5f, 27.2f}, {0, 31}}, Verdigris);
    return mesh;
}

MeshBuilder Pier(float length, float width) {
    MeshBuilder mesh;
    mesh.Block({0, 1.9f, -length / 2}, {width, 0.5f, length}, Color::Hex(0xb98f5c));
    // Posts are counted from the far end, so that end has a pair whatever the length: for 20
    // metres they stand at z -19.4, -13.4, -7.4 and -1.4.
    for (float along = 0.6f; along < length; along += 6) {
        for (float side : {-1.f, 1.f}) {
            const Vec3 foot(side * width / 2, -1.5f, along - length);
            mesh.Spar(foot, foot + Math::Up * 4.9f, 0.42f, 0.38f, DarkTimber, 5);
        }
    }
    return mesh;
}

MeshBuilder Crane() {
    MeshBuilder mesh;
    const Vec3 head(0, 13.5f, -8);
    mesh.Block({}, {3.6f, 3.2f, 4.2f}, Timber);
    mesh.Spar({}, Math::Up * 11.f, 0.5f, 0.4f, DarkTimber, 4);
    // The jib crosses the mast at about 10.6, just below its top at 11.
    mesh.Spar({0, 9.5f, 3}, head, 0.36f, 0.28f, Timber, 4);
    mesh.Spar({0, 3, 0}, {0, 12, -4.5f}, 0.28f, 0.28f, DarkTimber, 4);
    mesh.Spar(head, head - Math::Up * 7.f, 0.07f, 0.07f, DarkTimber, 3);
    // The load's top is at 6.7 and the rope ends at 6.5, so the two touch.
    mesh.Block(head - Math::Up * 8.6f, Vec3(1.8f), Color::Hex(0xd2a765));
    return mesh;
}

MeshBuilder Cargo(Random& random) {
    MeshBuilder mesh;
    for (int piece = 0; piece < 4; ++piece) {
        // One piece to a quarter turn keeps them apart. The order of the draws fixes the result,
        // and a crate takes one draw more than a barrel, so a change here alters whatever later
        // uses the same generator.
        const Vec3 place =
            Math::Euler(0, 90.f * static_cast<float>(piece), 0) * Math::Forward * random.Range(1.1f, 1.6f);
        const Color wood = Math::Lerp(Timber, Color::Hex(0xdcb574), random.Value());
        if (random.Next(2) == 0) {
            mesh.Block(place, Vec3(random.Range(1.2f, 2.f)), wood);
        } else {
            mesh.Turned(place, {{0.55f, 0}, {0.7f, 0.75f}, {0.55f, 1.5f}, {0, 1.5f}}, wood, 6);
        }
    }
    return mesh;
}

MeshBuilder Buoy(Color paint) {
    MeshBuilder mesh;
    // Neighbouring sections share their radius and height, 0.9 at 1.2 and 0.55 at 2.4, so only the
    // colour changes at a join.
    mesh.Turned({}, {{1.1f, -1}, {1.4f, 0.4f}, {0.9f, 1.2f}}, paint);
    mesh.Turned({}, {{0.9f, 1.2f}, {0.55f, 2.4f}}, Whitewash);
    mesh.Turned({}, {{0.55f, 2.4f}, {0.2f, 3.6f}}, paint);
    mesh.Turned({}, {{0, 3.5f}, {0.45f, 4}, {0, 4.6f}}, Lamp, 5);
    return mesh;
}

}  // namespace Quorvane::Props
