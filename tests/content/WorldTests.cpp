/*
 * Checks the ships, flags, port and battle maps that the content provides against what play needs
 * of them. World boots a game with a small display and registered content, and its IsOpenWater
 * answers the question that many of the map tests ask. BattleMaps repeats its tests for each map
 * in the list further down. The free functions before the tests measure outlines and meshes or
 * check one ship's model and guns; those that check use EXPECT themselves, so their failures
 * appear under the ship that the caller traces.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "battle/MapBattle.h"
#include "battle/SpawnPoint.h"
#include "battle/TurnBack.h"
#include "battle/ships/weapons/GunInfo.h"
#include "content/Content.h"
#include "content/maps/DrawnLand.h"
#include "content/maps/Maps.h"
#include "game/App.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Sprites.h"
#include "presentation/cameras/SceneCamera.h"
#include "presentation/views/ShipMenuView.h"
#include "presentation/views/ShipView.h"
#include "presentation/views/ShipViewData.h"
#include "presentation/views/ViewData.h"
#include "support/BootedGame.h"
#include "support/Frames.h"
#include "support/GameData.h"
#include "tutorial/AreaTrigger.h"

using namespace Quorvane;
using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

// Ids are taken to run from 0 without gaps, so these are ships 0 to 34.
constexpr int ShipCount = 35;

struct World : testing::Test, BootedGame {
    World() : BootedGame({160, 90}) {
        RegisterContent(engine);
        App::Provide<ViewData>(Boot::Create<ViewData>());
        Boot::Instance().sceneCamera = Boot::Transform().AddChild("Camera").Add<SceneCamera>();
    }

    // Two questions make the answer: whether a shore's surface lies within `clearance`, and
    // whether there is land straight above or below. For a place at sea level the ray runs from
    // 500 m up to 1 m under the water.
    bool IsOpenWater(Vec3 place, float clearance) {
        std::vector<Ref<Collider>> land;
        engine.Get<PhysicsWorld>().OverlapSphere(place, clearance, Layers::Shores, land);
        // Colliders are hollow, so the middle of an island would touch none.
        return land.empty() &&
               !engine.Get<PhysicsWorld>().Raycast(place + Math::Up * 500.f, -Math::Up, 501, Layers::Shores);
    }
};

Bounds BoundsOfTriggers(const Node& root) {
    Bounds bounds;
    for (const auto* box : root.FindAllInChildren<BoxCollider>()) {
        EXPECT_TRUE(box->isTrigger);
        EXPECT_EQ(box->GetNode().Layer(), Layers::ShipParts);
        // One factor for all three axes gives two opposite corners: a box at (0, 10, 0) of size
        // (4, 6, 8) adds (-2, 7, -4) and (2, 13, 4). This covers the whole box as long as its axes
        // lie along those of the world.
        for (float corner : {-0.5f, 0.5f}) bounds.Add(box->GetNode().TransformPoint(box->center + box->size * corner));
    }
    return bounds;
}

void ExpectModel(const ShipView& view) {
    EXPECT_THAT(view.lods->ChildCount(), AllOf(Ge(2), Le(5)));
    // The limit for the next level. The first must stay under 6000 triangles, and exchange then
    // makes its count the limit for the second, so 5000, 2000, 800 passes while two equal counts
    // fail.
    int finer = 6000;
    for (const Node* level : view.lods->Children()) {
        const int triangles = level->FindChild("hull")->Require<MeshRenderer>().mesh->TriangleCount();
        EXPECT_LT(triangles, std::exchange(finer, triangles));
        EXPECT_THAT(level->FindAllInChildren<SkinnedMeshRenderer>().size(), AllOf(Ge(1u), Le(3u)));
    }
    EXPECT_THAT(view.HullMeshRenderer->WorldBounds().max.y, AllOf(Ge(25), Le(37.5f)));
    EXPECT_EQ(view.Capsule->direction, CapsuleAxis::Z);
    EXPECT_THAT(view.Capsule->height, AllOf(Ge(30), Le(62)));
    EXPECT_GE(view.firePlaces->ChildCount(), 3);
    EXPECT_TRUE(view.foam && view.indicatorHulls && view.indicatorSails && view.SoundObject);

    const Bounds hull = BoundsOfTriggers(*view.hulls), sails = BoundsOfTriggers(*view.sails);
    EXPECT_LE(hull.min.y, 0);
    // The hull's triggers must cover more than four fifths of the capsule's length: more than 40 m
    // for a capsule of 50.
    EXPECT_GT(hull.Size().z, view.Capsule->height * 0.8f);
    EXPECT_THAT(sails.min.y, AllOf(Ge(7), Le(10)));
    EXPECT_GE(sails.max.y, 15.6f);
}

void ExpectGuns(const ShipView& view, const Contracts::Common::FiringSectors& sectors) {
    // Guns per side, counted apart by type. Reading a side that has no entry yields 0, so a ship
    // without guns at the bow still compares correctly with the static data.
    std::map<Broadside, int> heavy, small;
    std::set<int> numbers;
    for (const Node* anchor : view.guns->Children()) {
        const GunInfo gun = GunInfoTools::ParseGunInfo(anchor->Name());
        ++(gun.type == GunType::Heavy ? heavy : small)[gun.sector];
        // insert reports false for a number that is already there, so numbers must be unique over
        // the whole ship, across both types and all sides.
        EXPECT_TRUE(numbers.insert(gun.index).second) << anchor->Name();
        EXPECT_THAT(App::ViewData().guns,
                    testing::Contains(testing::Field(&GunViewData::name, GunInfoTools::TemplateName(gun))));
        if (gun.sector == Broadside::Left) EXPECT_LT(anchor->LocalPosition().x, 0);
        if (gun.sector == Broadside::Front) EXPECT_GT(anchor->LocalPosition().z, 0);
        if (gun.type == GunType::Small) EXPECT_LT(anchor->LocalPosition().y, 7);
    }
    EXPECT_EQ(heavy[Broadside::Front], sectors.Front.CannonCount);
    EXPECT_EQ(heavy[Broadside::Back], sectors.Back.CannonCount);
    EXPECT_EQ(heavy[Broadside::Left], sectors.Left.CannonCount);
    EXPECT_EQ(heavy[Broadside::Right], sectors.Right.CannonCount);
    // This is the number of sides that have small guns, not the number of guns: each of the four
    // sides needs at least one.
    EXPECT_EQ(small.size(), 4u);
}

TEST_F(World, EveryShipOfTheStaticDataHasModelsThatFitIt) {
    Node& slot = engine.AddRoot("Slot");
    for (int id = 0; id < ShipCount; ++id) {
        const auto& ship = *GameData().GetShipDataSafe(id);
        SCOPED_TRACE(ship.Template);
        ShipViewData& models = ShipViewDataMap::Of(ship.Template);
        // Stops the test here when models are missing, since the result of SpawnBattle is
        // dereferenced further down.
        ASSERT_TRUE(models.Verify());
        EXPECT_TRUE(App::ViewData().CheckShipIconAvailable(ship.Template));
        EXPECT_TRUE(models.SpawnMenu(slot));

        const ShipView& view = *models.SpawnBattle(slot);
        EXPECT_EQ(view.deathCategory, ship.Category);
        ExpectModel(view);
        ExpectGuns(view, ship.FiringSectors);
    }
}

TEST_F(World, EveryFlagAndSailHasAPictureOfItsOwn) {
    // Holds the raw pixels of each picture met so far. Flags, sails and the skins' icons share
    // this one set, so a sail that looks like a flag fails as well.
    std::set<std::string> pictures;
    const auto isNew = [&](const Bitmap& picture) {
        return pictures
            .emplace(reinterpret_cast<const char*>(picture.Data()),
                     picture.Width() * picture.Height() * sizeof(Color32))
            .second;
    };
    for (int flag = 0; flag < static_cast<int>(FlagType::MaxFlag); ++flag) {
        Material bunting;
        App::ViewData().FillMaterialFlag(bunting, static_cast<FlagType>(flag));
        EXPECT_TRUE(bunting.MainTexture() && isNew(bunting.MainTexture()->Pixels())) << "flag " << flag;
    }
    ShipViewData models;
    // Skin 0 is left out. Pictures are compared for the Light category; for Medium and Heavy it is
    // enough that they load.
    for (int number = 1; number < static_cast<int>(SailsSkinType::MaxSkin); ++number) {
        const auto skin = static_cast<SailsSkinType>(number);
        EXPECT_TRUE(isNew(models.LoadSkin(skin, ShipCategory::Light)->Pixels())) << EnumName(skin);
        EXPECT_TRUE(models.LoadSkin(skin, ShipCategory::Medium) && models.LoadSkin(skin, ShipCategory::Heavy));
        EXPECT_TRUE(isNew(engine.Get<Sprites>().Rasterize(App::ViewData().GetSkin(skin).Icon)));
    }
}

TEST_F(World, AShipsIconIsAPictureOfItOnAClearGround) {
    const Bitmap icon = engine.Get<Sprites>().Rasterize(App::ViewData().ShipIcon("Frigate_01"));
    // One corner must be fully clear and a point on the middle line fully opaque, so neither an
    // empty picture nor one with a filled ground passes.
    EXPECT_EQ(icon.At(0, icon.Height() - 1).a, 0);
    EXPECT_EQ(icon.At(icon.Width() / 2, icon.Height() / 6).a, 255);
}

TEST_F(World, ThePortLeavesTheCameraRoomAndIsDrawnWithEveryWater) {
    engine.Instantiate(PortScene);
    EXPECT_TRUE(IsOpenWater({}, 90));

    Node& eye = engine.AddRoot("Eye");
    eye.SetPosition({0, 25, 0});
    eye.Add<Camera>().depth = 1;
    for (WaterType water : {WaterType::Simple, WaterType::Good, WaterType::Lux}) {
        App::SetWaterType(water);
        // The display is 160 wide, so x = 80 is its middle column. Blue must beat red by more than
        // 40: with red at 60, blue has to be at least 101.
        const Color32 sea = engine.Get<Display>().Capture().At(80, 5);
        EXPECT_GT(sea.b, sea.r + 40) << EnumName(water);
    }
}

TEST_F(World, ThePortSwitchesItsIslandsOnAMomentAfterItsSea) {
    Node& port = engine.Instantiate(PortScene);
    const Node& land = *port.FindByName("Land");
    // No frame has run yet, so this is the state in which the port is first seen: the water is on,
    // the land and the wildlife are still off.
    EXPECT_TRUE(port.FindByName("Water")->IsActiveInTree());
    EXPECT_FALSE(land.IsActiveInTree());
    EXPECT_FALSE(port.FindByName("Wildlife")->IsActiveInTree());

    RunFor(engine, 0.2);
    EXPECT_TRUE(land.IsActiveInTree());
    EXPECT_TRUE(port.FindByName("Wildlife")->IsActiveInTree());
    // Asks the physics as well as the tree: the landmark's place stops being open water only if
    // the land's colliders came on with it.
    EXPECT_FALSE(IsOpenWater(land.FindByName("Landmark")->Position(), 5));
}

struct BattleMaps : World, testing::WithParamInterface<MapsBattle> {};

/// Metres from a point to an outline, negative inside it.
float OutsideOf(const std::vector<Vec2>& outline, Vec2 point) {
    float nearest = Math::Infinity;
    bool inside = false;
    // Starting from the last point adds the edge that closes the outline.
    Vec2 from = outline.back();
    for (const Vec2& to : outline) {
        const Vec2 edge = to - from, offset = point - from;
        nearest = std::min(nearest,
                           glm::length(offset - edge * Math::Clamp01(glm::dot(offset, edge) / glm::dot(edge, edge))));
        // The first condition holds only for edges whose ends lie on different sides of the
        // point's height, so edge.y is not zero in the division.
        if ((from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
        from = to;
    }
    return inside ? -nearest : nearest;
}

/// The farthest that a mesh of an island, where it shows above the sea, reaches out of an outline, in metres.
float ReachOutOf(const Mesh& mesh, Vec3 center, const std::vector<Vec2>& outline) {
    constexpr int Steps = 6;
    float farthest = -Math::Infinity;
    const auto& vertices = mesh.Vertices();
    const auto& indices = mesh.Indices();
    for (size_t index = 0; index + 2 < indices.size(); index += 3) {
        const Vec3 a = vertices[indices[index]].position, b = vertices[indices[index + 1]].position,
                   c = vertices[indices[index + 2]].position;
        for (int u = 0; u <= Steps; ++u) {
            for (int v = 0; u + v <= Steps; ++v) {
                const Vec3 point =
                    center + a + (b - a) * (static_cast<float>(u) / Steps) + (c - a) * (static_cast<float>(v) / Steps);
                if (point.y > 0) farthest = std::max(farthest, OutsideOf(outline, {point.x, point.z}));
            }
        }
    }
    return farthest;
}

// Where a ship runs onto an island, the land that stops her is where its drawn ground rises out of the sea: no rib,
// ledge or far model of it shows above the water beyond its collider, and the collider stands no farther out than
// the sand. Half a metre is less than the widened hull collider keeps any hull's side off the wall (three tenths of
// her half-beam, more than a metre), and more than the skirt under the waterline shows in the trough of the swell.
TEST_P(BattleMaps, StopShipsWhereTheirDrawnShoresRiseOutOfTheSea) {
    constexpr float Margin = 0.5f, Reach = 400, Step = 0.1f;
    constexpr int Bearings = 72;
    Node& scene = engine.Instantiate(EnumName(GetParam()));
    auto& physics = engine.Get<PhysicsWorld>();
    const auto islands = scene.FindByName("Land")->Children();
    int measured = 0;
    for (const Node* island : islands) {
        if (island->Name() != "Island") continue;
        SCOPED_TRACE(fmt::format("island at {}, {}", island->Position().x, island->Position().z));
        // The ray is 400 m long and may meet other islands first. A hit counts when its collider
        // sits on this island's node or on a direct child of it.
        const auto ofIsland = [island](const RaycastHit& hit) {
            const Node& node = hit.collider->GetNode();
            return &node == island || node.Parent() == island;
        };
        const DrawnLand land(*island);
        std::vector<Vec2> wall;
        // The wall's foot along the shore: the first corner of each of its quads.
        const auto& triangles = *island->Require<MeshCollider>().triangles;
        // A quad is two triangles, hence six corners. The foot's quads come first in the list, and
        // the loop ends at the first quad that begins at another height.
        for (size_t corner = 0; corner < triangles.size() && triangles[corner].y == triangles[0].y; corner += 6)
            wall.emplace_back(triangles[corner].x + island->Position().x, triangles[corner].z + island->Position().z);
        // OutsideOf needs a filled outline, so the test stops here if the wall's foot was not
        // found.
        ASSERT_GE(wall.size(), 12u);
        for (const char* part : {"Ground", "FarGround"}) {
            EXPECT_LE(ReachOutOf(*island->FindChild(part)->Require<MeshRenderer>().mesh, island->Position(), wall),
                      Margin)
                << part;
        }

        for (int bearing = 0; bearing < Bearings; ++bearing) {
            // 72 bearings are 5 degrees apart. Each ray starts 400 m from the island's middle and
            // runs towards it, 0.3 m above its origin.
            const Vec3 inwards = Math::Euler(0, 360.f * bearing / Bearings, 0) * -Math::Forward;
            const Vec3 start = island->Position() - inwards * Reach + Math::Up * 0.3f;
            std::vector<RaycastHit> hits;
            physics.RaycastAll(start, inwards, Reach, Layers::Shores, hits);
            // Takes the first of the island's hits in the list, so this is where a ship stops only
            // if the near hits come first.
            const auto stop = std::ranges::find_if(hits, ofIsland);
            ASSERT_NE(stop, hits.end()) << "bearing " << bearing;
            // Walks in along the same line in steps of 0.1 m until the drawn ground is above the
            // sea; a place without ground counts as below it. With the wall met at 310.2 m, sand
            // from 310.6 m passes and from 310.8 m fails. If no ground is found the walk ends at
            // about 400 m, far from any shore's wall.
            float sand = 0;
            for (; sand < Reach; sand += Step) {
                const Vec3 over = start + inwards * sand;
                if (land.HeightAt({over.x, over.z}).value_or(-1) > 0) break;
            }
            EXPECT_NEAR(stop->distance, sand, Margin) << "bearing " << bearing;
            ++measured;
        }
    }
    // Four islands with 72 bearings each make 288, so a map with fewer islands fails even if those
    // it has are right.
    EXPECT_GE(measured, 4 * Bearings);
}

TEST_P(BattleMaps, HaveOpenWaterFromEverySpawnToEveryWaypoint) {
    const MapBattle& map = *engine.Instantiate(EnumName(GetParam())).FindInChildren<MapBattle>();
    const NavMesh& water = *engine.Get<Navigation>().Mesh();
    EXPECT_TRUE(engine.Get<Sprites>().SourceOf(map.minimapSprite));
    EXPECT_TRUE(IsOpenWater(map.ChooseShipSpawnPoint().Position(), 35));
    EXPECT_TRUE(IsOpenWater(map.CamSlot().Position(), 10));

    // Looks down near a corner of the map: the water must have a surface even there, and lie at
    // height 0 within 5 cm.
    const auto surface = engine.Get<PhysicsWorld>().Raycast({480, 50, 480}, -Math::Up, 100, LayerBit(Layers::Water));
    ASSERT_TRUE(surface);
    EXPECT_NEAR(surface->point.y, 0, 0.05);

    const auto waypoints = map.botWaypointsParent->Children();
    EXPECT_GE(waypoints.size(), 8u);
    for (const Node* waypoint : waypoints) EXPECT_TRUE(IsOpenWater(waypoint->Position(), 35));

    ASSERT_EQ(map.teamSpawns->ChildCount(), 2);
    for (const Node* team : map.teamSpawns->Children()) {
        const auto spawns = team->FindAllInChildren<SpawnPoint>();
        EXPECT_EQ(spawns.size(), 5u);
        for (const SpawnPoint* spawn : spawns) {
            const Vec3 start = spawn->GetNode().Position();
            // A ship needs 60 m of room where she starts and 30 m around a point 80 m ahead of her
            // bow.
            EXPECT_TRUE(IsOpenWater(start, 60) && IsOpenWater(start + spawn->GetNode().Forward() * 80.f, 30))
                << start.x << ", " << start.z;
            for (const Node* waypoint : waypoints) {
                // The last point of the path must lie within a metre of the waypoint, so a path
                // that ends short of a goal it cannot reach fails.
                EXPECT_LT(glm::distance(water.FindPath(start, waypoint->Position()).back(), waypoint->Position()), 1);
            }
        }
    }
}

// A bot heads for a waypoint within 100 m of her enemy, so wherever an enemy may lie in open water, out to where the
// bots turn for home, one must be that near her; else the bot keeps her distance in the middle of the map.
TEST_P(BattleMaps, LeaveNoOpenWaterFarFromAWaypoint) {
    constexpr float Near = 100, Reach = 440, Step = 20;
    const MapBattle& map = *engine.Instantiate(EnumName(GetParam())).FindInChildren<MapBattle>();
    std::vector<Vec3> waypoints;
    for (const Node* waypoint : map.botWaypointsParent->Children()) waypoints.push_back(waypoint->Position());
    int far = 0, measured = 0;
    // The grid has 45 places each way, 2025 in all. Places on land or within 60 m of it are
    // skipped, and at least 1000 must remain, so a map that is nearly all land cannot pass for
    // lack of places.
    for (float z = -Reach; z <= Reach; z += Step) {
        for (float x = -Reach; x <= Reach; x += Step) {
            const Vec3 place{x, 0, z};
            if (!IsOpenWater(place, 60)) continue;
            ++measured;
            const auto nearest = std::ranges::min(waypoints, {}, [&](Vec3 at) { return glm::distance(at, place); });
            // The counter goes up for each place that is too far, but a message is written for the
            // first five alone; the total stands in the check after the loops.
            if (glm::distance(nearest, place) > Near && ++far <= 5)
                ADD_FAILURE() << "(" << x << ", " << z << ") lies " << glm::distance(nearest, place)
                              << " m from the nearest";
        }
    }
    EXPECT_EQ(far, 0) << "of " << measured;
    EXPECT_GE(measured, 1000);
}

// The enum's name serves twice: the tests instantiate the map by it, and it ends the name of the
// test, where letters, digits and underscores are allowed.
INSTANTIATE_TEST_SUITE_P(All, BattleMaps,
                         testing::Values(MapsBattle::Map_Battle_Barbados, MapsBattle::Map_Battle_Norway,
                                         MapsBattle::Map_Battle_Scotland, MapsBattle::Map_Battle_Thailand,
                                         MapsBattle::Map_Battle_Tutorial, MapsBattle::Map_Battle_Tutorial1x1),
                         [](const auto& info) { return EnumName(info.param); });

TEST_F(World, TheTutorialsMarkersStartHiddenWithRoomForTheEnemy) {
    const MapBattle& map = *engine.Instantiate("Map_Battle_Tutorial").FindInChildren<MapBattle>();
    for (const auto& marker : {map.marker_1_for_look, map.marker_2_for_look, map.marker_3_for_look,
                               map.marker_1_for_ship, map.marker_2_for_ship}) {
        EXPECT_FALSE(marker->IsActive());
        EXPECT_EQ(marker->Layer(), Layers::TutorialTarget);
        // The markers to look at must take raycasts and the markers to sail to must not; the end
        // of the node's name tells which is which.
        EXPECT_EQ(marker->Require<AreaTrigger>().isRaycastTarget, marker->Name().ends_with("look"));
        EXPECT_TRUE(IsOpenWater(marker->Position(), 60));
    }
    EXPECT_TRUE(IsOpenWater(map.marker_2_for_ship->Position(), 240));
}

// The steering lesson is sailed where the edge's turn-back never takes the helm: from the first gate, where it begins,
// to the second, and a full turn of the lesson's ship either way around each (she turns on a circle of about 95 m).
TEST_F(World, TheSteeringLessonLiesOutOfReachOfTheEdge) {
    constexpr float TurnDiameter = 100;
    const MapBattle& map = *engine.Instantiate("Map_Battle_Tutorial").FindInChildren<MapBattle>();
    const Vec3 start = map.marker_1_for_ship->Position(), gate = map.marker_2_for_ship->Position();
    // A circle through the first gate stays within one diameter of it, so within the gates'
    // distance plus 100 m of the second. Another 100 m is added on top: gates 150 m apart give a
    // reach of 350 m.
    const float reach = glm::distance(start, gate) + 2 * TurnDiameter;
    for (float bearing = 0; bearing < 360; bearing += 10) {
        const Vec3 point = gate + Math::Euler(0, bearing, 0) * Math::Forward * reach;
        // Tries 72 headings at each of the 36 points on the rim, 2592 cases in all. An empty
        // answer means that the turn-back leaves the helm alone.
        for (float heading = -180; heading < 180; heading += 5) {
            EXPECT_EQ(SideToTurnBack(map.GetMapCoords(point), heading), std::nullopt)
                << "at " << point.x << ", " << point.z << " heading " << heading;
        }
    }
}

}  // namespace
