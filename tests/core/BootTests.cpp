/*
 * Runs a booted engine frame by frame to check the object registry, the pools, map loading,
 * quitting and timed waits. The fixture registers templates that build small objects, and these
 * append a mark to a string when one of their hooks runs. Comparing the whole string checks order
 * and count together. Scene loads and destruction take effect over later frames, so tests play
 * some time before they look at the outcome.
 */
#include <gtest/gtest.h>

#include "core/components/BaseUI.h"
#include "core/components/Map.h"
#include "core/pools/Pool.h"
#include "core/pools/TypedPool.h"
#include "support/BootedGame.h"

namespace Quorvane {
namespace {

struct Panel final : BaseUI {
    void OnSpawn() override { trace += "spawn "; }
    void OnDespawn() override { trace += "despawn "; }
    void OnShow() override { trace += "show "; }
    void OnHide() override { trace += "hide "; }
    std::string trace;
};

struct Shot final : BaseObj {
    // The pool for this class starts with three objects, so the fourth held at once makes it
    // double.
    int PreSpawn() const override { return 3; }
};

struct TracedMap final : Map {
    explicit TracedMap(std::string& trace) : trace(trace) {}
    void OnLoad() override { trace += "+" + Boot::SceneName(); }
    void OnUnload() override { trace += "-" + Boot::SceneName(); }
    // Refers to the fixture's string, because the map itself goes away with its scene.
    std::string& trace;
};

class BootTest : public testing::Test, protected BootedGame {
protected:
    BootTest() {
        Templates& templates = engine.GetTemplates();
        templates.Add("Shot", [](Node& root) { root.Add<Shot>(); });
        templates.Add("Panel", [](Node& root) { root.Add<Panel>(); });
        templates.Add("Empty", [](Node&) {});
        for (const char* scene : {"A", "B"}) {
            // The map sits on a child named "Map", not on the scene's root.
            templates.Add(scene, [this](Node& root) { root.AddChild("Map").Add<TracedMap>(trace); });
        }
    }

    void Load(const std::string& scene, bool async = true) {
        // The mark "!" shows where a completion callback falls among the "+" and "-" of the maps.
        Boot::LoadMap(scene, [this] { trace += "!"; }, async);
    }

    static int CapacityOf(const std::string& pool) {
        // Pools hang under Boot's own node, named after the template: "Shot" is found as
        // "Shot_Pool".
        return Boot::Transform().FindChild(pool + "_Pool")->Require<NodePool>().Capacity();
    }

    std::string trace;
};

TEST_F(BootTest, TheRegistryHoldsOneObjectForEachClassAndName) {
    Panel& panel = Boot::Create<Panel>();
    EXPECT_FALSE(panel.IsEnabled());
    EXPECT_EQ(&Boot::Get<Panel>(), &panel);
    EXPECT_ANY_THROW(Boot::Create<Panel>());
    // This template exists but puts no Panel on its node, which is an error; a name with no
    // template at all, as below, still yields a Panel.
    EXPECT_ANY_THROW(Boot::Create<Panel>("Empty"));
    EXPECT_EQ(Boot::Create<Panel>("Without a template").trace, "spawn ");

    panel.Show();
    // Showing a visible panel is ignored, so the trace holds one "show", and the toggle then hides
    // it.
    panel.Show();
    panel.ToggleShow();
    Boot::DeCreate<Panel>();
    EXPECT_EQ(panel.trace, "spawn show hide despawn ");
    EXPECT_ANY_THROW(Boot::Get<Panel>());
    EXPECT_NE(&Boot::Create<Panel>(), &panel);
}

TEST_F(BootTest, ATypedPoolDoublesAndTakesAnObjectBackOnlyOnce) {
    Boot::PreSpawn<Shot>();
    Shot& first = Boot::Spawn<Shot>();
    first.Despawn();
    // A second return must not list the object twice, or the two spawns below would both hand out
    // the same one.
    first.Despawn();
    EXPECT_EQ(&Boot::Spawn<Shot>(), &first);
    EXPECT_NE(&Boot::Spawn<Shot>(), &first);
    // The third object in use fills the pool at 3; the next spawn doubles it to 6.
    Boot::Spawn<Shot>();
    EXPECT_EQ(CapacityOf("Shot"), 3);
    Boot::Spawn<Shot>();
    EXPECT_EQ(CapacityOf("Shot"), 6);

    Panel& panel = Boot::Spawn<Panel>();
    Boot::UnSpawn<Panel>();
    EXPECT_EQ(panel.trace, "spawn despawn ");
    // The only panel has already gone back, so there is none left to return.
    EXPECT_ANY_THROW(Boot::UnSpawn<Panel>());
    EXPECT_ANY_THROW(Boot::PreSpawn<Shot>("Empty"));
    EXPECT_ANY_THROW(Boot::PreSpawn<Shot>("Missing"));
}

TEST_F(BootTest, APlainPoolSurvivesLosingObjectsWithTheirScene) {
    // A plain spawn by name needs a pool made beforehand; preparing the same template twice, as
    // below, is accepted.
    EXPECT_ANY_THROW(Boot::Spawn("Empty"));
    Boot::PreSpawn(ObjectTemplate{"Empty"});
    Boot::PreSpawn(ObjectTemplate{"Empty"});
    Node& island = engine.AddRoot("Island");
    // Seventeen is one past 16, so growth by doubling ends at 32. The objects are parented to the
    // island and are lost with it when the scene changes.
    for (int i = 0; i < 17; ++i) Boot::Spawn(island, "Empty");
    EXPECT_EQ(CapacityOf("Empty"), 32);

    Load("A");
    Play(0.1);
    // Forty exceeds the 32 the pool held, so a lost object handed out again would show up here.
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(Boot::Spawn("Empty").IsActiveInTree());
}

TEST_F(BootTest, AMapLoadsOnceAndUnloadsBeforeTheNext) {
    Load("A");
    Load("A");
    Play(0.1);
    Load("A");
    Load("B", false);
    Play(0.1);
    // Three requests for A give one load and two callbacks before A unloads, and A is gone before
    // B starts.
    EXPECT_EQ(trace, "+A!!-A+B!");
}

TEST_F(BootTest, ASupersededSceneCanBeLoadedAgain) {
    for (const bool async : {true, false}) {
        trace.clear();
        Load("A", async);
        // B replaces the request for A before a frame has run, so A neither loads nor calls back.
        Load("B", async);
        Play(0.1);
        Load("A", async);
        Load("B", async);
        Load("A", async);
        Play(0.1);
        EXPECT_EQ(trace, "+B!-B+A!");
        EXPECT_EQ(Boot::SceneName(), "A");
        // Removes the map and moves to an empty scene so that the second round doesn't begin with
        // A loaded. Marks left by this are cleared at the top of the round.
        Boot::Map()->GetNode().Destroy();
        engine.LoadScene("Empty");
        Play(0.1);
    }
}

TEST_F(BootTest, AQuitDuringALoadWaitsForIt) {
    Load("A");
    engine.RunFrame(0.01);
    engine.RequestQuit();
    // The load is still under way, so the request stays pending until the next frame completes it.
    EXPECT_FALSE(engine.HasQuit());
    engine.RunFrame(0.01);
    EXPECT_TRUE(engine.HasQuit());
}

TEST_F(BootTest, WaitsEndWithTheirOwnerAndALongFrameTicksOnce) {
    // Optional, so that the test can end the owner's life while waits are still pending.
    auto owner = std::make_optional<Lifetime>();
    Boot::WaitFrames(0, *owner, [&] { trace += "now "; });
    Boot::WaitFrames(1, *owner, [&] { trace += "frame "; });
    Boot::WaitTime(1, *owner, [&] { trace += "late "; });
    Boot::OnSecondTick().Add(*owner, [&](int second) { trace += ToText(second) + " "; });
    engine.RunFrame(4.5);
    owner.reset();
    Play(2);
    // A wait of zero frames runs at once. The 4.5-second frame brings a single tick, numbered 5,
    // ahead of the one-frame wait. The one-second wait has not fired by then, and without its
    // owner it never does.
    EXPECT_EQ(trace, "now 5 frame ");
}

TEST_F(BootTest, AFullPoolStealsAndAReleasedOneDestroysWhatComesBack) {
    const auto lay = [](Node& root) {
        root.Add<AnimatedUIElement>();
        root.Add<AnimatedUIElementFromPool>();
    };
    Pool<AnimatedUIElement> pool(ObjectTemplate{"Number", lay}, 2);
    const Ref<AnimatedUIElement> first = pool.GetObject(nullptr), second = pool.GetObject(nullptr);
    // With both objects out, the pool hands over the one it gave out last instead of growing.
    EXPECT_EQ(second, &pool.GetObject(nullptr));
    // The end of its animation is what sends an object back to the pool.
    first->onAnimationFinished.Raise();
    EXPECT_FALSE(first->GetNode().IsActive());

    pool.MarkAsNecessary(1);
    pool.MarkAsNecessary(2);
    // User 2 still needs the pool, and 3 was never marked; only the release by the last user
    // succeeds.
    EXPECT_FALSE(pool.Release(1));
    EXPECT_FALSE(pool.Release(3));
    EXPECT_TRUE(pool.Release(2));
    Play(0.1);
    EXPECT_FALSE(first);
    // The idle object was destroyed with the release, but this one was still out, so it goes when
    // its animation ends.
    second->onAnimationFinished.Raise();
    Play(0.1);
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace Quorvane
