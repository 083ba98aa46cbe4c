#include <gmock/gmock.h>

#include <fstream>

#include "platform/render/Camera.h"
#include "platform/render/CameraShaker.h"
#include "platform/render/Display.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Quality.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Engine.h"
#include "support/Frames.h"
#include "support/TempFolder.h"

using namespace Platform;
using testing::UnorderedElementsAreArray;

namespace {

constexpr Color Red{1, 0, 0}, Blue{0, 0, 1};

/// A camera at the origin, looking along z through a window of 160 by 80.
struct Stage {
    Stage() { engine.Emplace<Display>(DisplayOptions{.width = 160, .height = 80}); }

    /// A card ten metres square that faces the camera.
    MeshRenderer& Card(std::string name, Vec3 position, MaterialPtr material = Material::Unlit()) {
        Node& node = engine.AddRoot(std::move(name));
        node.SetPosition(position);
        node.SetEulerAngles({-90, 0, 0});
        return node.Add<MeshRenderer>(MakePlane({10, 10}), std::move(material));
    }

    std::vector<std::string> Visible() {
        std::vector<std::string> names;
        for (auto* renderer : engine.Get<SceneRenderer>().VisibleTo(camera))
            names.push_back(renderer->GetNode().Name());
        return names;
    }

    Engine engine;
    Camera& camera = engine.AddRoot("Camera").Add<Camera>();
};

struct Drawing : testing::Test, Stage {};

MaterialPtr Solid(Color color, TexturePtr picture = nullptr) {
    return Material::Unlit(color, std::move(picture), RenderQueue::Opaque);
}

TEST_F(Drawing, WorldPointsLandOnTheScreenWhereTheyAreSeen) {
    camera.fieldOfView = 90;
    camera.GetNode().SetEulerAngles({0, 90, 0});
    const Vec3 upAndRight = camera.WorldToScreenPoint({10, 5, -10});
    EXPECT_NEAR(upAndRight.x, 120, 0.01);
    EXPECT_NEAR(upAndRight.y, 60, 0.01);
    EXPECT_NEAR(upAndRight.z, 10, 0.01);
    EXPECT_LT(camera.WorldToScreenPoint({-10, 0, 0}).z, 0);
    EXPECT_FALSE(engine.Get<Display>().IsOpen());
}

TEST_F(Drawing, OnlyWhatIsInViewOnItsLayerAndInItsRangeIsDrawn) {
    Card("ahead", {0, 0, 50});
    Card("behind", {0, 0, -50});
    Card("aside", {200, 0, 50});
    Card("disabled", {0, 0, 50}).SetComponentEnabled(false);
    Card("masked", {0, 0, 50}).GetNode().SetLayer(3);
    Card("past its layer", {0, 0, 300}).GetNode().SetLayer(5);
    Card("fine", {0, 0, 400}).detailRange = {0, 100};
    Card("coarse", {0, 0, 400}).detailRange = {100};
    camera.cullingMask = ~(1u << 3);
    camera.layerCullDistances[5] = 200;
    EXPECT_THAT(Visible(), UnorderedElementsAreArray({"ahead", "coarse"}));

    camera.fieldOfView = 10;
    EXPECT_THAT(Visible(), UnorderedElementsAreArray({"ahead", "fine"})) << "A spyglass brings the detail back";
}

TEST_F(Drawing, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    const auto shared = Solid(Red);
    auto& first = Card("first", {}, shared);
    first.OwnMaterial().SetMainColor(Blue);
    EXPECT_EQ(shared->MainColor(), Red);
    EXPECT_EQ(first.OwnMaterial().MainColor(), Blue);
}

TEST_F(Drawing, NearThingsHideFarOnesAndGlassBlendsAtEveryQuality) {
    Card("glass", {-6, 0, 15}, Material::Unlit({0, 1, 0, 0.5f}));
    Card("near", {0, 0, 20}, Solid(Red));
    Card("far", {0, 0, 30}, Solid(Blue)).GetNode().SetLocalScale(Vec3(20));
    for (int level = 0; level < Quality::LevelCount; ++level) {
        engine.Get<Quality>().SetLevel(level);
        const Bitmap picture = engine.Get<Display>().Capture();
        SCOPED_TRACE(level);
        EXPECT_GT(picture.At(88, 40).r, 240);
        EXPECT_GT(picture.At(150, 40).b, 240);
        EXPECT_NEAR(picture.At(68, 40).r, 128, 6);
        EXPECT_NEAR(picture.At(68, 40).g, 128, 6);
    }
}

TEST(Textures, StandUprightAndOutliveTheirDisplay) {
    const auto picture = std::make_shared<Texture>(Bitmap::FromSvg(
        R"(<svg width="8" height="8"><path fill="#f00" d="M0 0h8v4H0Z"/><path fill="#00f" d="M0 4h8v4H0Z"/></svg>)"));
    for (int run = 0; run < 2; ++run) {
        Stage stage;
        stage.Card("card", {0, 0, 10}, Solid({}, picture));
        const Bitmap screen = stage.engine.Get<Display>().Capture();
        EXPECT_GT(screen.At(80, 60).r, 240);
        EXPECT_GT(screen.At(80, 20).b, 240);
    }
}

TEST_F(Drawing, ACameraCanDrawIntoATexture) {
    camera.targetTexture = std::make_shared<RenderTexture>(32, 32, RenderTexture::Format::AntialiasedColor);
    Card("card", {0, 0, 10}, Solid(Red));
    EXPECT_LT(engine.Get<Display>().Capture().At(80, 40).r, 40);
    EXPECT_GT(camera.targetTexture->ReadPixels().At(16, 16).r, 240);
}

TEST_F(Drawing, AScreenshotMakesTheFoldersOfItsPath) {
    Card("card", {0, 0, 20}, Solid(Red));
    const TempFolder folder;
    const auto file = folder.Path() / "shots" / "today" / "card.png";
    engine.Get<Display>().Screenshot(file);
    std::ifstream saved(file, std::ios::binary);
    std::string signature(4, ' ');
    saved.read(signature.data(), 4);
    EXPECT_EQ(signature, "\x89PNG");
}

TEST_F(Drawing, ParticlesAreEmittedLiveOutTheirTimeAndCanBeCleared) {
    Node& root = engine.AddRoot("Effect");
    auto& burst =
        root.Add<ParticleSystem>(ParticleSettings{.burst = 6, .delay = 0.5f, .lifetime = {1}}, Material::Unlit());
    auto& stream =
        root.AddChild("Stream").Add<ParticleSystem>(ParticleSettings{.rate = 10, .lifetime = {5}}, Material::Unlit());
    burst.Play();
    RunFor(engine, 0.4);
    EXPECT_EQ(burst.ParticleCount(), 0);
    RunFor(engine, 0.65);
    EXPECT_EQ(burst.ParticleCount(), 6);
    EXPECT_EQ(stream.ParticleCount(), 10);

    burst.Stop();
    RunFor(engine, 1);
    EXPECT_EQ(burst.ParticleCount(), 0);
    EXPECT_EQ(stream.ParticleCount(), 10);
    burst.Stop(true);
    EXPECT_EQ(stream.ParticleCount(), 0);
}

TEST_F(Drawing, ATrailFollowsMovesButNotJumps) {
    Node& node = engine.AddRoot("Ball");
    auto& trail = node.Add<TrailRenderer>(TrailSettings{.time = 1, .spacing = 2}, Material::Unlit());
    for (float z : {0.f, 3.f, 6.f, 9.f}) {
        node.SetPosition({0, 0, z});
        engine.RunFrame(0.02);
    }
    EXPECT_EQ(trail.PointCount(), 4);
    node.SetPosition({500, 0, 0});
    engine.RunFrame(0.02);
    EXPECT_TRUE(trail.WorldBounds().Empty());
}

TEST_F(Drawing, AShakeMovesTheSlotAndLeavesItWhereItWas) {
    Node& slot = engine.AddRoot("Shaker");
    slot.Add<CameraShaker>().Shake({.Magnitude = 4, .Roughness = 7, .FadeInTime = 0.1f, .FadeOutTime = 0.5f});
    RunFor(engine, 0.2);
    EXPECT_GT(glm::length(slot.LocalPosition()), 0.01);
    RunFor(engine, 0.5);
    EXPECT_EQ(slot.LocalPosition(), Vec3(0));
    EXPECT_EQ(slot.LocalRotation(), Quat());
}

}  // namespace
