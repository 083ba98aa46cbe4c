#include <algorithm>

#include "battle/MapBattle.h"
#include "battle/SpawnPoint.h"
#include "content/maps/Landscape.h"
#include "content/maps/Maps.h"
#include "content/maps/TutorialMarkers.h"
#include "core/GameEnums.h"
#include "core/Layers.h"
#include "platform/navigation/Navigation.h"
#include "platform/widgets/Sprites.h"
#include "presentation/cameras/CameraFlights.h"

namespace Quorvane {
namespace {

constexpr float MapSize = 1000;
/// Waypoints lie in a circle of this radius, so that no two are more than twice as far apart.
constexpr float WaypointRange = 298;
constexpr float WaypointSpacing = 152;
constexpr float WaypointClearance = 45;
/// Along a team's line, in the order that the points are taken.
constexpr float SpawnOffsets[] = {0, -75, 75, -150, 150};
/// Off the south-west corner, clear of the fighting.
constexpr Vec3 PreviewBerth{-330, 0, -440};

struct BattleMap {
    MapsBattle id;
    const Region& region;
    /// The first carries the landmark.
    std::vector<IslandPlan> islands;
    /// How far south and north of the middle the teams start.
    float spawnLine = 400;

    std::string Name() const { return EnumName(id); }
    std::string ChartName() const { return "Minimap_" + Name(); }
};

/// The islands are laid out so that a half turn of the map gives each team much the same water.
std::vector<BattleMap> BattleMaps() {
    using enum MapsBattle;
    return {
        {Map_Battle_Barbados,
         Regions::Tropics(),
         {{{-215, 55}, {78, 118}, 36, 15},
          {{215, -55}, {72, 112}, 27, 20},
          {{45, 185}, {46, 32}, 9, 70},
          {{-45, -185}, {44, 33}, 11, 60},
          {{425, 270}, {85, 105}, 44},
          {{-430, -215}, {80, 100}, 38},
          {{-400, 390}, {52, 38}, 10, 30},
          {{410, -380}, {50, 40}, 12}}},
        {Map_Battle_Norway,
         Regions::Fjords(),
         {{{0, 0}, {44, 58}, 17, 30},
          {{-235, 130}, {62, 128}, 88, -12},
          {{235, -130}, {62, 128}, 96, -12},
          {{-520, -90}, {135, 250}, 190},
          {{520, 110}, {135, 260}, 215},
          {{185, 215}, {34, 42}, 28},
          {{-185, -215}, {36, 40}, 24},
          {{-450, 430}, {95, 80}, 105},
          {{455, -430}, {90, 85}, 95}}},
        {Map_Battle_Scotland,
         Regions::Highlands(),
         {{{-140, 75}, {105, 62}, 40, 25},
          {{140, -75}, {102, 58}, 34, 25},
          {{300, 190}, {50, 70}, 46},
          {{-300, -190}, {52, 68}, 42},
          {{-500, 230}, {120, 190}, 70},
          {{505, -230}, {120, 190}, 64},
          {{95, 235}, {17, 20}, 36},
          {{-95, -235}, {19, 16}, 32}}},
        {Map_Battle_Thailand,
         Regions::Karst(),
         {{{-95, 70}, {48, 56}, 62},
          {{105, -75}, {42, 52}, 92},
          {{165, 165}, {29, 34}, 74},
          {{-165, -170}, {32, 28}, 68},
          {{-330, 60}, {58, 74}, 128},
          {{335, -50}, {62, 70}, 116},
          {{-250, 265}, {24, 22}, 52},
          {{255, -265}, {22, 25}, 58},
          {{425, 320}, {66, 58}, 135},
          {{-445, -270}, {56, 62}, 120},
          {{-440, 420}, {40, 44}, 90},
          {{440, -425}, {44, 38}, 84}}},
        // Open water, for the lessons' 200 metres abeam.
        {Map_Battle_Tutorial,
         Regions::Tropics(),
         {{{-345, 40}, {92, 135}, 42, -10},
          {{40, 330}, {120, 62}, 30},
          {{455, 180}, {75, 100}, 34},
          {{440, -350}, {62, 48}, 12}}},
        {Map_Battle_Tutorial1x1,
         Regions::HomeWaters(),
         {{{-265, 20}, {74, 105}, 34},
          {{270, -25}, {62, 92}, 22},
          {{-380, 350}, {70, 55}, 18},
          {{390, 340}, {80, 66}, 36},
          {{400, -360}, {55, 44}, 11}},
         230},
    };
}

void AddSpawns(Node& root, const BattleMap& plan) {
    for (int team = 0; team < 2; ++team) {
        Node& line = root.AddChild(fmt::format("Team{}", team));
        // The lessons start from the south whichever side the player is on; their enemy is moved by hand.
        const bool alongside = team == 1 && plan.id == MapsBattle::Map_Battle_Tutorial;
        line.SetLocalEulerAngles({0, team == 0 || alongside ? 0.f : 180.f, 0});
        for (float offset : SpawnOffsets) {
            Node& point = line.AddChild("SpawnPoint");
            point.SetLocalPosition({offset + (alongside ? 37.5f : 0), 0, -plan.spawnLine});
            point.Add<SpawnPoint>();
        }
    }
}

/// Fills the open water with waypoints, from the middle outwards.
void AddWaypoints(Node& root, const Coast& coast) {
    for (float radius = 0; radius <= WaypointRange; radius += WaypointRange / 12.01f) {
        for (float bearing = 0; bearing < 360; bearing += 5) {
            const Vec3 place = Math::Euler(0, bearing, 0) * Math::Forward * radius;
            const auto crowds = [&](const Node* other) {
                return glm::distance(other->LocalPosition(), place) < WaypointSpacing;
            };
            if (std::ranges::any_of(root.Children(), crowds) ||
                coast.DistanceAt({place.x, place.z}, WaypointClearance) < WaypointClearance)
                continue;
            root.AddChild("Waypoint").SetLocalPosition(place);
        }
    }
}

void AddPreview(MapBattle& map) {
    Node& root = map.GetNode();
    map.chooseShipSpawnPoint = root.AddChild("ChooseShipSpawnPoint");
    map.chooseShipSpawnPoint->SetLocalPosition(PreviewBerth);
    map.chooseShipSpawnPoint->SetLocalEulerAngles({0, 155, 0});
    map.camSlot = root.AddChild("CamSlot");
    map.camSlot->SetLocalEulerAngles({7, 35, 0});
    const auto framing = [&](float distance) {
        return PreviewBerth + Math::Up * 9.f - map.camSlot->Forward() * distance;
    };
    map.camSlot->SetLocalPosition(framing(62));
    using enum Contracts::ShipCategory;
    map.camSlot->Add<MapBatllePreviewCameraPositionController>().cameraPositionDependOnShipTypes = {
        {Light, framing(56)}, {Medium, framing(63)}, {Heavy, framing(72)}};
}

void LayBattleMap(const BattleMap& plan, Node& scene) {
    Node& root = scene.AddChild("Map");
    Landscape landscape(plan.region, plan.islands);
    landscape.RingHorizon(1000);
    landscape.Build(root, 1800);

    auto& map = root.Add<MapBattle>();
    map.mapSize = Vec2(MapSize);
    map.minimapSprite = Sprite{plan.ChartName()};
    map.teamSpawns = root.AddChild("TeamSpawns");
    map.botWaypointsParent = root.AddChild("BotWaypoints");
    map.flagAreas = root.AddChild("FlagAreas");
    AddSpawns(*map.teamSpawns, plan);
    AddWaypoints(*map.botWaypointsParent, landscape.coast);
    AddPreview(map);
    if (plan.id == MapsBattle::Map_Battle_Tutorial || plan.id == MapsBattle::Map_Battle_Tutorial1x1)
        AddTutorialMarkers(map);

    auto& navigation = root.Add<NavMeshSurface>();
    navigation.settings.size = Vec2(MapSize);
    navigation.settings.clearance = 25;
    navigation.obstacles = LayerBit(Layers::Ground);
}

}  // namespace

void RegisterBattleMaps(Engine& engine) {
    for (const BattleMap& plan : BattleMaps()) {
        engine.GetTemplates().Add(plan.Name(), [plan](Node& scene) { LayBattleMap(plan, scene); });
        engine.Get<Sprites>().Register(plan.ChartName(), [plan] {
            return std::make_shared<Texture>(
                Landscape(plan.region, plan.islands).coast.DrawChart(MapSize, plan.region.land));
        });
    }
}

}  // namespace Quorvane
