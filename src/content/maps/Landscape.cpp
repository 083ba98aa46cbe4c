/*
 * Gathers the islands of a scene and then builds its sky, sea, land and wildlife under one node.
 * The constructor and RingHorizon fill the coast as they add islands, and Build draws the sea's
 * shore map from it, so whatever is to have a shore must be added before Build. Reachable islands
 * and horizon islands are kept apart because they are built by different calls and only the former
 * get gulls. AddProp and AddFlock also serve callers that dress a scene themselves.
 */
#include "content/maps/Landscape.h"

#include "content/modelling/Palette.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Animator.h"
#include "presentation/environment/QualityObjects.h"
#include "presentation/environment/Scenery.h"
#include "presentation/environment/Seagulls.h"

namespace Quorvane {
namespace {

constexpr int HorizonIslands = 15;

/// A gull with its wings up; the blend shape beats them down.
MeshPtr BuildGull() {
    MeshBuilder mesh;
    const Color white = Glowing(Color::Hex(0xc9cdd0));
    const Vec3 leading(0.8f, 0.4f, 0.35f), trailing(0.75f, 0.36f, -0.1f);
    mesh.Face({{0, 0, 0.3f}, leading, trailing, {0, 0, -0.25f}}, Math::Up, white);
    mesh.Face({leading, {1.8f, 0.3f, -0.25f}, trailing}, Math::Up, white.Scaled(0.75f));
    mesh.Face({{0, 0, 0.8f}, {0.16f, -0.12f, 0.1f}, {0.1f, 0, -0.8f}, {0, 0, -0.8f}}, Math::Up, white);
    mesh.Edit(
        [](Vertex& vertex) { vertex.shapeOffset.y = -0.36f * vertex.position.x * (1 + vertex.position.x * 0.5f); });
    mesh.Mirror();
    return mesh.Build();
}

void LayGull(const MeshPtr& mesh, Node& root) {
    const Ref<SkinnedMeshRenderer> wings = root.Add<SkinnedMeshRenderer>(mesh, root.GetEngine().Get<Palette>().plain);
    wings->detailRange.to = 420;
    // Four beats, then a glide.
    root.Add<Timeline>().clip = {.seconds = 4.5f, .loop = true, .pose = [wings](float progress) {
                                     // The beats fill the first half of the loop and then stay at
                                     // 4, where the cosine is 1 and the weight 0, so the gull
                                     // glides with its wings up and the loop closes without a
                                     // jerk. The first full downstroke falls at beats = 0.5.
                                     const float beats = 4 * Math::Clamp01(progress * 2);
                                     wings->SetBlendShapeWeight(
                                         0, SkinnedMeshRenderer::FullWeight * (1 - std::cos(2 * Math::Pi * beats)) / 2);
                                 }};
    root.Add<GullAnimation>();
}

/// Banks of mist that form and thin out on the water around the camera.
Node& AddMist(Node& root, Color color) {
    Node& mist = root.AddChild("Mist");
    mist.Add<FogMesh>();
    Node& banks = mist.AddChild("Banks");
    banks.SetLocalPosition({0, 9, 0});
    // The burst starts the mist at about its lasting density: 1.1 new banks a second with a mean
    // lifetime of 19 seconds keep some 21 alive.
    const ParticleSettings settings{.burst = 20,
                                    .rate = 1.1f,
                                    .playOnEnable = true,
                                    .area = {520, 3, 520},
                                    .direction = Math::Right,
                                    .speed = {2, 4},
                                    .lifetime = {14, 24},
                                    .size = {110, 190},
                                    .spin = 1,
                                    .startColor = color.WithAlpha(0.55f),
                                    .fadeIn = 0.2f,
                                    .fadeOut = 0.3f,
                                    .facing = ParticleFacing::Up};
    banks.Add<ParticleSystem>(settings, root.GetEngine().Get<Palette>().smoke);
    return mist;
}

}  // namespace

// The region is held by reference and the islands point at its land, so it must outlive this
// object. Build needs at least one island, as the landmark stands on the first.
Landscape::Landscape(const Region& region, const std::vector<IslandPlan>& islands) : _region(region) {
    for (const IslandPlan& plan : islands) coast.Add(_islands.emplace_back(region.land, plan));
}

void Landscape::RingHorizon(float distance) {
    // Seeded from the region and the number of islands, so a scene keeps the same horizon each
    // time it is built.
    Random random(static_cast<uint64_t>(_region.horizonHeight) + _islands.size());
    const bool towers = _region.land.flora == Flora::Jungle;
    for (int step = 0; step < HorizonIslands; ++step) {
        // Steps of 24 degrees, each shifted by up to 7.2, so neighbours stay at least 9.6 degrees
        // apart.
        const float bearing = 360.f / HorizonIslands * (static_cast<float>(step) + random.Range(-0.3f, 0.3f));
        const float depth = random.Range(1.f, 1.6f);
        const Vec3 center = Math::Euler(0, bearing, 0) * Math::Forward * distance * depth;
        // Size grows with depth, so an island 1.6 times as far off does not look smaller for it.
        // Each is turned by its own bearing and shows the same side to the middle.
        const float height = _region.horizonHeight * depth * random.Range(0.4f, 1.f);
        const Vec2 radius = towers ? Vec2(0.75f, 0.55f) * height : Vec2{random.Range(170.f, 330.f), 150} * depth;
        coast.Add(_horizon.emplace_back(_region.land, IslandPlan{{center.x, center.z}, radius, height, bearing}));
    }
}

void Landscape::Build(Node& root, float shoreExtent) const {
    AddSky(root, _region.climate);
    AddSea(root, _region.climate, coast.MakeShoreMap(shoreExtent));
    Node& land = root.AddChild("Land");
    for (const Island& island : _islands) AddIsland(land, island);
    for (const Island& island : _horizon) AddDistantIsland(land, island);
    // The inland end of the profile is the summit, where the value of `around` hardly matters.
    AddProp(land, "Landmark", _region.landmark(), _islands.front().Center() + _islands.front().At(0, 1));
    AddWildlife(root);
}

// The first three flocks and the mist go into `some`, and `all` holds these and the rest. Six
// islands with mist give four nodes in one list and seven in the other.
void Landscape::AddWildlife(Node& root) const {
    Node& extras = root.AddChild("Wildlife");
    std::vector<Ref<Node>> some, all;
    for (const Island& island : _islands) {
        all.emplace_back(AddFlock(extras, island.Center() + Math::Up * (island.Plan().height + 14), 4));
        if (some.size() < 3) some.push_back(all.back());
    }
    if (_region.misty) {
        all.emplace_back(AddMist(extras, Color()));
        some.push_back(all.back());
    }
    auto& controller = extras.Add<SceneObjectController>();
    controller.disabledObjects = all;
    controller.qualityObjects = {{1, some}, {2, all}};
}

Node& AddProp(Node& root, std::string name, const MeshBuilder& model, Vec3 position) {
    Node& node = root.AddChild(std::move(name));
    node.SetLocalPosition(position);
    node.Add<MeshRenderer>(model.Build(), root.GetEngine().Get<Palette>().timber);
    return node;
}

Node& AddFlock(Node& root, Vec3 center, int count) {
    Node& node = root.AddChild("Seagulls");
    node.SetLocalPosition(center);
    auto& flock = node.Add<Seagulls>();
    // The mesh is built once here and shared by the gulls of the flock.
    flock.seagull = [mesh = BuildGull()](Node& gull) { LayGull(mesh, gull); };
    flock.count = count;
    flock.upRandom = 7;
    flock.circle = 22;
    flock.circleRandom = 30;
    flock.minSpeed = 6;
    flock.maxSpeed = 10;
    return node;
}

}  // namespace Quorvane
