/*
 * Lays out the port: hills, quay, town, moored ships, and the slots that the map's menu uses. The
 * town is modelled in its own turned frame; InWorld and Hill carry points from there into the
 * world for the landscape, while AddTown turns a node and places its children in town coordinates.
 * LayPort first completes the coast, then builds the landscape, and only after that looks up the
 * nodes it hides at the start. Fixed seeds make the town the same each time.
 */
#include "content/maps/Landscape.h"
#include "content/maps/Maps.h"
#include "content/maps/Props.h"
#include "content/modelling/Palette.h"
#include "content/ships/ShipModel.h"
#include "core/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Animator.h"
#include "presentation/cameras/MapMenu.h"
#include "presentation/environment/MapBase.h"

namespace Quorvane {
namespace {

/// The camera starts out looking this way past the ship. The town is laid out in a frame turned to match: x along the
/// quay, z inland.
constexpr float TownBearing = -125;
/// Further off than the camera ever goes.
constexpr float QuayLine = 122;
constexpr float QuayReach = 150;
constexpr float QuayHeight = 3.2f;
constexpr float TerraceDepth = 22;
constexpr float TerraceRise = 6.5f;
constexpr int Terraces = 3;
constexpr Vec3 LighthouseRock{-96, 0, 72};
constexpr Color Stone = Color::Hex(0xcdbfa6);

Vec2 InWorld(Vec2 inTown) {
    const Vec3 world = Math::Euler(0, TownBearing, 0) * Vec3(inTown.x, 0, inTown.y);
    return {world.x, world.z};
}

// The yaw matches the town's, so the radii too are measured along and across the quay.
IslandPlan Hill(Vec2 inTown, Vec2 radius, float height) {
    return {InWorld(inTown), radius, height, TownBearing};
}

Props::HouseStyle AnyHouse(Random& random, bool onQuay) {
    static constexpr uint32_t walls[] = {0xf7ecd2, 0xf5d490, 0xf0b49a, 0xfaf6ec, 0xb9dbd8, 0xe9c9a0};
    static constexpr uint32_t roofs[] = {0xc9573a, 0xd9743f, 0xb04634, 0xc9573a, 0x52708a};
    // On the quay about one house in three is a broad building of fixed height and depth; the
    // rest, like the houses higher up, take mixed sizes and colours.
    if (onQuay && random.Next(3) == 0)
        return {{random.Range(11.f, 14.f), 6.8f, 14}, Color::Hex(0xb0764a), Color::Hex(0x5d5a63), true};
    return {{random.Range(8.f, 14.f), 3.4f * static_cast<float>(random.Range(2, 4)), random.Range(8.f, 10.f)},
            Color::Hex(random.Pick(walls)),
            Color::Hex(random.Pick(roofs))};
}

/// A row of houses and trees on its retaining wall. Each terrace is shorter than the one below.
MeshBuilder BuildTerrace(int terrace, Random& random) {
    const auto level = static_cast<float>(terrace);
    const float reach = QuayReach - 30 * level;
    const float floor = QuayHeight + TerraceRise * level;
    const float front = QuayLine + TerraceDepth * level + (terrace == 0 ? 0 : 8);

    MeshBuilder mesh;
    // Starts 2 m under water and is floor + 2 high, so its top lies exactly at the floor.
    mesh.Block({0, -2, front + 45}, {2 * reach, floor + 2, 90}, Stone);
    // x is the left edge of the next house and moves on by what was placed. Stopping 16 short of
    // the end leaves room for the widest house, 14 m.
    for (float x = -reach + 4; x < reach - 16;) {
        const auto house = AnyHouse(random, terrace == 0);
        // Houses on the quay stand at least 15 m back, which clears the cranes at 4 m and the
        // cargo at up to 10.
        const float setBack = (terrace == 0 ? 15 : 5) + house.size.z / 2 + random.Range(0.f, 2.5f);
        mesh.Append(Props::House(house), Pose({x + house.size.x / 2, floor, front + setBack}));
        x += house.size.x + random.Range(0.8f, 2.5f);
        if (random.Next(3) != 0) continue;
        const MeshBuilder tree =
            terrace == 0 || random.Next(2) == 0 ? Props::Palm(random) : Props::Crown(Color::Hex(0x58a83e), random);
        mesh.Append(tree, Pose({x + 2.5f, floor, front + setBack - 4}, random.Range(0.f, 360.f), Vec3(0.85f)));
        x += 5;
    }
    if (terrace == Terraces - 1) mesh.Append(Props::Belfry(), Pose({24, floor, front + 4}));
    return mesh;
}

MeshBuilder BuildWaterfront(Random& random) {
    MeshBuilder mesh;
    // A dark band up to 0.9 m above the water, set slightly in front of the quay's face so that
    // the two surfaces do not coincide.
    mesh.Block({0, -2, QuayLine - 0.2f}, {2 * QuayReach + 0.4f, 2.9f, 0.6f}, Color::Hex(0x5d6650));
    mesh.Block({0, QuayHeight - 0.3f, QuayLine + 0.3f}, {2 * QuayReach + 0.6f, 0.6f, 1.4f}, Stone.Scaled(1.12f));
    for (float x = -QuayReach + 6; x < QuayReach; x += 12) {
        mesh.Block({x, -2, QuayLine - 0.4f}, {0.8f, QuayHeight + 3.2f, 0.8f}, Color::Hex(0x5a3f2a));
        if (random.Next(2) == 0)
            mesh.Append(Props::Cargo(random), Pose({x + 5, QuayHeight, QuayLine + random.Range(4.f, 10.f)}));
    }
    for (float x : {-52.f, 8.f, 74.f}) mesh.Append(Props::Crane(), Pose({x, QuayHeight, QuayLine + 4}, x / 2));
    for (auto [x, length] : {std::pair{-34.f, 62.f}, {46.f, 44.f}}) {
        mesh.Append(Props::Pier(length, 6.5f), Pose({x, 0, QuayLine}));
        // One load stands 12 m out and one 9 m short of the end: at 12 and 53 on the long pier, at
        // 12 and 35 on the short one.
        for (float out : {12.f, length - 9}) mesh.Append(Props::Cargo(random), Pose({x + 0.6f, 2.4f, QuayLine - out}));
    }
    for (float side : {-1.f, 1.f}) mesh.Append(Props::Tower(7, 15, Stone), Pose({side * QuayReach, 0, QuayLine + 3}));
    return mesh;
}

/// Lets a node heave and roll as a ship at anchor does.
void RideAtAnchor(Node& node, float phase) {
    auto pose = [node = Ref(&node), rest = node.LocalPosition(), heading = node.LocalRotation(),
                 phase](float progress) {
        const auto wave = [&](float cycles) { return std::sin(2 * Math::Pi * (progress * cycles + phase)); };
        node->SetLocalPosition(rest + Math::Up * 0.16f * wave(5));
        node->SetLocalRotation(heading * Math::Euler(0.5f * wave(4), 0, 1.3f * wave(3)));
    };
    node.Add<Animator>().AddState("Riding", {.seconds = 26, .loop = true, .pose = pose});
}

void AddMooredShip(Node& town, std::string_view design, Vec3 berth, float heading) {
    Node& ship = town.AddChild("MooredShip");
    ship.SetLocalPosition(berth);
    ship.SetLocalEulerAngles({0, heading, 0});
    AddShipModel(ship, ShipDesignNamed(design), ModelDetail::Middle);
    // Done before the flags and the wash are added, so that it reaches only the model's own
    // skinned meshes.
    for (auto* sail : ship.FindAllInChildren<SkinnedMeshRenderer>())
        sail->SetBlendShapeWeight(0, SkinnedMeshRenderer::FullWeight);
    AddShipFlags(ship, ShipDesignNamed(design));
    AddShipWash(ship, ShipDesignNamed(design));
    RideAtAnchor(ship, berth.x / 100);
}

void AddTown(Node& root, float lighthouseFloor) {
    Node& town = root.AddChild("Town");
    town.SetLocalEulerAngles({0, TownBearing, 0});
    // One generator runs through the terraces and then the waterfront, so an extra draw anywhere
    // changes everything built after it.
    Random random(4);
    for (int terrace = 0; terrace < Terraces; ++terrace) AddProp(town, "Terrace", BuildTerrace(terrace, random));
    AddProp(town, "Waterfront", BuildWaterfront(random));
    // The lighthouse uses the same town coordinates as the rock that LayPort adds to the
    // landscape, so the two must move together. With a rock 7 m high it stands at 4.9.
    AddProp(town, "Lighthouse", Props::Lighthouse(), LighthouseRock + Math::Up * lighthouseFloor);
    for (const Vec3& place : {Vec3(-46, 0, 26), Vec3(58, 0, 34), Vec3(30, 0, -120)}) {
        RideAtAnchor(AddProp(town, "Buoy", Props::Buoy(Color::Hex(place.x < 0 ? 0xcc3b30 : 0x2f9a5a)), place),
                     place.x / 70);
    }
    AddMooredShip(town, "Frigate_02", {-46, 0, QuayLine - 32}, 180);
    AddMooredShip(town, "Corvette_03", {76, 0, QuayLine - 11}, -90);
}

void LayPort(Node& scene) {
    Node& root = scene.AddChild("Map");
    const IslandPlan rock = Hill({LighthouseRock.x, LighthouseRock.z}, {22, 18}, 7);
    // The first hill carries the region's landmark, so the order of the list matters.
    Landscape landscape(Regions::HomeWaters(), {Hill({-40, 345}, {330, 170}, 78), Hill({290, 170}, {150, 120}, 52),
                                                Hill({-300, 160}, {150, 110}, 60), Hill({300, -230}, {70, 48}, 18),
                                                Hill({-190, -400}, {95, 60}, 34), rock});
    landscape.RingHorizon(1150);
    // The outline of the lowest terrace's block, 300 by 90 m, in world coordinates. The coast and
    // the collider both use it, so the shore in the water and the wall that ships meet agree.
    const std::vector<Vec2> quay{InWorld({-QuayReach, QuayLine}), InWorld({QuayReach, QuayLine}),
                                 InWorld({QuayReach, QuayLine + 90}), InWorld({-QuayReach, QuayLine + 90})};
    landscape.coast.Add({.points = quay, .height = QuayHeight, .shallows = 55});
    landscape.Build(root, 1100);
    AddTown(root, rock.height * 0.7f);
    // Hangs directly under the root, so it is not hidden with the landscape's wildlife below.
    AddFlock(root, {-18, 26, -14}, 6);

    // A child of the root and not of the town, as its points are already turned into the world.
    Node& wall = root.AddChild("Quay");
    wall.SetLayer(Layers::Ground);
    wall.Add<MeshCollider>().triangles = std::make_shared<TriangleList>(ShoreWall(quay));

    auto& map = root.Add<MapMenu>();
    map.shipSlot = map.chooseShipSpawnPoint = root.AddChild("ShipSlot");
    // The slot itself rocks, so whatever is placed under it moves along.
    RideAtAnchor(*map.shipSlot, 0);
    map.foamSlot = root.AddChild("FoamSlot");
    map.camSlot = root.AddChild("CamSlot");  // What the camera circles.

    // The islands and the birds come on a moment after the sea, so the port's first frame stays light.
    auto& steps = root.Add<StepByStepLoadMap>();
    steps.water = root.FindChild("Water");
    // Landscape::Build creates this node and "Wildlife" under these names, so the lookups must
    // follow it and the names must match.
    steps.staticGo = root.FindChild("Land");
    steps.FX = root.FindChild("Wildlife");
    steps.staticGo->SetActive(false);
    steps.FX->SetActive(false);
}

}  // namespace

void RegisterPort(Templates& templates) {
    templates.Add(std::string(PortScene), LayPort);
}

}  // namespace Quorvane
