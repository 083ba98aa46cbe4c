/*
 * Boots the game on a small display and checks that scenery, water and the settings row follow the
 * stored settings, that a fade hides the right number of pixels, and that gulls keep to their
 * circle. Settings are changed through App and the scene is read back at once, by the names of its
 * active children. The fade is judged from captured pixels, and the disc sampler is tested alone
 * with a seeded generator.
 */
#include <gmock/gmock.h>

#include "core/settings/Settings.h"
#include "game/App.h"
#include "platform/render/Camera.h"
#include "platform/render/Quality.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Slider.h"
#include "presentation/environment/PoissonDisc.h"
#include "presentation/environment/QualityObjects.h"
#include "presentation/environment/Seagulls.h"
#include "presentation/fading/DitherTransparency.h"
#include "support/BootedGame.h"
#include "ui/port/UIWaterSettings.h"

using namespace Quorvane;
using testing::ElementsAre;

namespace {

struct Environment : testing::Test, BootedGame {
    Environment() : BootedGame({64, 64}) {}

    // Lists the direct children that are active, in child order, so a test can state exactly what
    // is shown.
    static std::vector<std::string> ActiveChildren(const Node& root) {
        std::vector<std::string> names;
        for (const Node* child : root.Children()) {
            if (child->IsActive()) names.push_back(child->Name());
        }
        return names;
    }
};

TEST_F(Environment, TheSeaFollowsTheWaterSettingAndFallsBackToTheFirst) {
    const Node& sea = engine.AddRoot("Sea", [](Node& root) {
        root.Add<WaterController>().waters = {{WaterType::Good, root.AddChild("good")},
                                              {WaterType::Simple, root.AddChild("simple")}};
    });
    EXPECT_THAT(ActiveChildren(sea), ElementsAre("simple")) << "Nothing is stored yet";
    // There is no entry for Lux, so the first one in the list is shown.
    App::SetWaterType(WaterType::Lux);
    EXPECT_THAT(ActiveChildren(sea), ElementsAre("good"));
}

TEST_F(Environment, SceneryFollowsTheGraphicsLevel) {
    const Node& scene = engine.AddRoot("Scene", [](Node& root) {
        const Ref<Node> low = root.AddChild("low"), high = root.AddChild("high");
        auto& controller = root.Add<SceneObjectController>();
        controller.disabledObjects = {low, high};
        controller.qualityObjects = {{0, {low}}, {1, {high}}};
        root.AddChild("luxury").Add<ActiveDependsOnQuality>().minGraphicsLevel = 2;
    });
    EXPECT_THAT(ActiveChildren(scene), ElementsAre("high"));
    App::SetGraphicsLevel(0);
    // An object is shown only while its own level is set: going from 1 to 0 turns high off as well
    // as low on.
    EXPECT_THAT(ActiveChildren(scene), ElementsAre("low"));
    // No entry names level 2, so neither low nor high is shown.
    App::SetGraphicsLevel(2);
    EXPECT_THAT(ActiveChildren(scene), ElementsAre());
}

TEST_F(Environment, TheWaterSliderReportsThePlayersChoicesOnly) {
    Node& row = Boot::Canvas().AddChild("Water");
    auto& slider = row.Add<Slider>();
    slider.maxValue = 2;
    auto& setting = row.Add<UILuxWaterSetting>();
    setting.waterSettings = slider;
    std::vector<std::string> reported;
    setting.Init([&](AnalyticsData::SettingType, const std::string& value) { reported.push_back(value); });

    slider.SetValue(2);
    // The stored number is not the slider's position: position 2 stores 3.
    EXPECT_EQ(Settings::Inst().WaterType.Int(), 3);
    App::SetWaterType(WaterType::Good);
    // Moves the slider to match a setting changed elsewhere. That is not the player's choice, so
    // it must not be reported, and only Lux is.
    setting.UpdateState();
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_THAT(reported, ElementsAre("Lux"));
}

TEST_F(Environment, AFadeDropsItsShareOfThePixels) {
    Bitmap thresholds(4, 4);
    // Gives the sixteen texels evenly spaced alphas from 8 to 248, so that each step of a
    // sixteenth in the fade changes one pixel of the pattern.
    for (int i = 0; i < 16; ++i) thresholds.At(i % 4, i / 4).a = 16 * i + 8;
    const auto material = Material::Diffuse({1, 0, 0});
    engine.AddRoot("Camera").Add<Camera>().backgroundColor = {0, 0, 0};
    engine.Get<Quality>().SetLevel(2);

    auto& manager = engine.AddRoot("Fading").Add<DitherTransparencyManager>();
    manager.SetTransparency(0.3f);
    const Node& wall = manager.GetNode().AddChild("Wall", [&](Node& node) {
        node.SetPosition({0, 0, 5});
        // Stands the plane upright in front of the camera, large enough to cover the pixels that
        // are sampled.
        node.SetEulerAngles({-90, 0, 0});
        node.Add<MeshRenderer>(MakePlane({50, 50}), material);
        node.Add<DitherTransparency>().textureData = std::make_shared<Texture>(thresholds);
    });
    Play(0.05);

    // Counts the wall's pixels in a 4 by 4 block from the middle of the picture, which holds one
    // full repeat of the pattern. The background is black, so red above 60 can only be the wall.
    const auto shownOfSixteen = [&] {
        const Bitmap picture = engine.Get<Display>().Capture();
        int shown = 0;
        for (int i = 0; i < 16; ++i) shown += picture.At(32 + i % 4, 32 + i / 4).r > 60;
        return shown;
    };
    EXPECT_EQ(shownOfSixteen(), 4) << "4.5 sixteenths round to the even 4";
    // The value is the share that stays visible: 0.5 leaves 8 of 16, and 2 counts as fully shown.
    // Each change has to appear in the next capture without a frame played between.
    manager.SetTransparency(0.5f);
    EXPECT_EQ(shownOfSixteen(), 8);
    manager.SetTransparency(2);
    EXPECT_EQ(shownOfSixteen(), 16);
    // Once fully shown, the wall must hold the material it was given.
    EXPECT_EQ(wall.Require<Renderer>().SharedMaterial(), material);
}

TEST_F(Environment, GullsCircleTheirFlock) {
    const Node& flock = engine.AddRoot("Flock", [](Node& root) {
        auto& gulls = root.Add<Seagulls>();
        gulls.seagull = [](Node&) {};
        gulls.up = 12;
        gulls.circle = 30;
        // Without a random part the radius is exactly 30, which the checks below rely on.
        gulls.circleRandom = 0;
        gulls.minSpeed = 10;
    });
    const Vec3 start = flock.Child(0).Position();
    Play(5);
    const Vec3 now = flock.Child(0).Position();
    EXPECT_NEAR(glm::length(Math::Flat(now)), 30, 0.5);
    EXPECT_FLOAT_EQ(now.y, 12);
    // In 5 seconds at speed 10 a gull flies 50 along its circle, which is 50 / 30 radians or about
    // 95 degrees. That is below 180, so the angle between the two positions is the whole turn.
    EXPECT_NEAR(Math::Angle(Math::Flat(start), Math::Flat(now)), 50 / 30.0 * Math::Rad2Deg, 2);
}

TEST(PoissonDisc, FillsTheDiscWithoutCrowding) {
    Random random(3);
    const auto points = SamplePoissonDisc(70, 10, random);
    // The distance checks alone would pass for a single point; the count makes sure that the disc
    // is really filled.
    EXPECT_GT(points.size(), 80u);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_LE(glm::length(points[i]), 70);
        for (size_t j = 0; j < i; ++j) EXPECT_GE(glm::distance(points[i], points[j]), 10);
    }
}

}  // namespace
