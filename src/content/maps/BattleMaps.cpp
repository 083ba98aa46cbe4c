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
/// The grid of waypoints reaches this far from the middle along each axis: inside the eleven twelfths of the map
/// where a bot turns for home, with room for her to round the last of them.
constexpr float WaypointReach = 400;
/// The open water that the waypoints cover, out to near that line: an enemy may lie anywhere in it.
constexpr float CoveredReach = 440;
/// A bot heads for a waypoint near her enemy, and a waypoint is near within 100 m. On a grid of triangles this
/// wide, open water is never farther than 88 m from a point of it.
constexpr float WaypointSpacing = 152;
/// Where a shore takes the grid's nearest point away, another stands in for it within this: with the 20 m step of the
/// search, still within 100 m of any open water.
constexpr float WaypointCover = 85;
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

/// Fills the open water with waypoints: a grid of triangles, then, along the shores, what the grid left out of cover.
void AddWaypoints(Node& root, const Coast& coast) {
    std::vector<Vec2> placed;
    const auto add = [&](Vec2 place) {
        if (coast.DistanceAt(place, WaypointClearance) < WaypointClearance) return;
        placed.push_back(place);
        root.AddChild("Waypoint").SetLocalPosition({place.x, 0, place.y});
    };
    const float rowSpacing = WaypointSpacing * std::sqrt(3.f) / 2;
    const int rows = static_cast<int>(WaypointReach / rowSpacing),
              columns = static_cast<int>(WaypointReach / WaypointSpacing);
    for (int row = -rows; row <= rows; ++row) {
        const float shift = row % 2 == 0 ? 0 : WaypointSpacing / 2;
        for (int column = -columns - 1; column <= columns; ++column) {
            const Vec2 place{column * WaypointSpacing + shift, row * rowSpacing};
            if (std::abs(place.x) <= WaypointReach) add(place);
        }
    }
    constexpr float Step = 20;
    for (float z = -CoveredReach; z <= CoveredReach; z += Step) {
        for (float x = -CoveredReach; x <= CoveredReach; x += Step) {
            const Vec2 place{x, z};
            const auto covers = [place](Vec2 other) { return glm::distance(other, place) <= WaypointCover; };
            if (std::ranges::none_of(placed, covers)) add(place);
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
