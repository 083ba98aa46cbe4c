#include "content/maps/TutorialMarkers.h"

#include "battle/MapBattle.h"
#include "content/maps/Landscape.h"
#include "content/maps/Props.h"
#include "core/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Animator.h"
#include "tutorial/AreaTrigger.h"

namespace Quorvane {
namespace {

constexpr Color Gold = Color::Hex(0xffc93c);
constexpr Color Green = Color::Hex(0x7dff9a);
/// A look counts however high or low it goes.
constexpr Vec3 LookArea{70, 600, 70};
constexpr float SailAreaRadius = 45;

// The player starts at (0, -400), heading north.
constexpr Vec3 ToPort{-135, 0, -300};
constexpr Vec3 ToStarboard{135, 0, -300};
constexpr Vec3 Ahead{0, 0, -215};
// The gate of the steering lesson, in open water a short turn to starboard of where the first run stops, and
// turned to face her: a player who holds D for a moment and lets go sails into it. A ship turns on for a while
// after the rudder is let go, so a newcomer's first turn always goes too far: the gate is wide and deep enough
// that a turn let go late, or one that overshoots by half as much again, still runs through it.
constexpr Vec3 RoundTheTurn{105, 0, -95};
constexpr float RoundTheTurnYaw = 28;  // degrees
constexpr float RoundTheTurnRadius = 80;
// Well to the right of where the player looked last, so that the lesson needs a turn of the camera.
constexpr Vec3 BeyondTheTurn{200, 0, -120};

/// A wall of light that stands on the water and fades upwards.
void AddGlow(Node& marker, float radius, float height, Color color) {
    MeshBuilder mesh;
    mesh.Grid(24, 1, Math::Up, [&](float u, float v) {
        return MeshBuilder::Point(Math::Euler(0, 360 * u, 0) * Vec3(0, height * v - 0.5f, radius),
                                  color.WithAlpha(0.7f * (1 - v)));
    });
    Node& glow = marker.AddChild("Glow");
    glow.Add<MeshRenderer>(mesh.Build(), Material::Unlit());
    glow.Add<Animator>().AddState("Pulse",
                                  {.seconds = 1.6f, .loop = true, .pose = [glow = Ref(&glow)](float progress) {
                                       glow->SetLocalScale({1, 1 + 0.15f * std::sin(2 * Math::Pi * progress), 1});
                                   }});
}

Node& AddMarker(Node& root, std::string name, Vec3 position) {
    Node& marker = root.AddChild(std::move(name));
    marker.SetActive(false);
    marker.SetLayer(Layers::TutorialTarget);
    marker.SetLocalPosition(position);
    return marker;
}

Node& AddLookMarker(Node& root, std::string name, Vec3 position) {
    Node& marker = AddMarker(root, std::move(name), position);
    marker.Add<AreaTrigger>().isRaycastTarget = true;
    auto& area = marker.Add<BoxCollider>();
    area.isTrigger = true;
    area.size = LookArea;
    AddProp(marker, "Buoy", Props::Buoy(Gold)).SetLocalScale(Vec3(2.6f));
    AddGlow(marker, 1.6f, 90, Gold);
    AddGlow(marker, 12, 7, Gold);
    return marker;
}

Node& AddSailMarker(Node& root, std::string name, Vec3 position, float yaw = 0, float radius = SailAreaRadius) {
    Node& marker = AddMarker(root, std::move(name), position);
    marker.SetLocalEulerAngles({0, yaw, 0});
    marker.Add<AreaTrigger>();
    // Low, so that it does not hide a look marker that stands inside it.
    auto& area = marker.Add<BoxCollider>();
    area.isTrigger = true;
    area.size = {2 * radius, 1, radius};
    for (float side : {-1.f, 1.f}) {
        AddProp(marker, "Buoy", Props::Buoy(Color::Hex(0x2f9a5a)), Math::Right * side * radius)
            .SetLocalScale(Vec3(1.8f));
    }
    AddGlow(marker, radius, 14, Green);
    return marker;
}

}  // namespace

void AddTutorialMarkers(MapBattle& map) {
    Node& root = map.GetNode().AddChild("TutorialMarkers");
    map.marker_1_for_look = AddLookMarker(root, "marker_1_for_look", ToPort);
    map.marker_2_for_look = AddLookMarker(root, "marker_2_for_look", ToStarboard);
    map.marker_3_for_look = AddLookMarker(root, "marker_3_for_look", BeyondTheTurn);
    map.marker_1_for_ship = AddSailMarker(root, "marker_1_for_ship", Ahead);
    map.marker_2_for_ship = AddSailMarker(root, "marker_2_for_ship", RoundTheTurn, RoundTheTurnYaw, RoundTheTurnRadius);
}

}  // namespace Quorvane
