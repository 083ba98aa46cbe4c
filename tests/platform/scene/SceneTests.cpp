#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/Workers.h"
#include "support/Frames.h"

namespace Platform {
namespace {

struct Probe : Component {
    std::string* log = nullptr;
    std::function<void()> onFrame;

    void Note(const char* hook) { *log += GetNode().Name() + "." + hook + " "; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override {
        Note("frame");
        if (onFrame) onFrame();
    }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct Scene : testing::Test {
    std::string log;
    Engine engine;
    Template probe = [this](Node& node) { node.Add<Probe>().log = &log; };
    Component& host = engine.AddRoot("host").Add<Component>();

    std::string TakeLog() { return std::exchange(log, {}); }
    void Frame() { engine.RunFrame(0.021); }
};

TEST_F(Scene, HooksRunInOrderOnceTheTemplateHasSetTheFields) {
    Node& a = engine.AddRoot("a", [&](Node& node) {
        probe(node);
        node.AddChild("b", probe);
    });
    EXPECT_EQ(TakeLog(), "a.create b.create a.enable b.enable ");
    a.Destroy();
    Frame();
    EXPECT_EQ(TakeLog(),
              "a.start b.start a.physics b.physics a.frame b.frame a.late b.late "
              "a.disable b.disable a.destroy b.destroy ");
}

TEST_F(Scene, OwnFlagTreeFlagAndComponentFlagAreApart) {
    Node& parent = engine.AddRoot("parent");
    parent.SetActive(false);
    Node& a = parent.AddChild("a", probe);
    a.Require<Probe>().SetComponentEnabled(false);
    EXPECT_TRUE(a.IsActive() && !a.IsActiveInTree());
    EXPECT_EQ(TakeLog(), "");
    a.SetParent(nullptr);
    Frame();
    EXPECT_EQ(TakeLog(), "a.create ");
}

TEST_F(Scene, ARefDiesAtTheEndOfTheFrameAndStaysDeadWhenItsSlotIsReused) {
    const Ref<Node> node = engine.AddRoot("a");
    node->Destroy();
    EXPECT_TRUE(node);
    Frame();
    engine.AddRoot("b");
    EXPECT_FALSE(node);
    EXPECT_THROW(node->Name(), std::logic_error);
}

// Get keeps its answers between calls: each must still hold once the node gains or loses a component.
TEST_F(Scene, GetFollowsTheComponentsAsTheyComeAndGo) {
    struct Steering {
        virtual ~Steering() = default;
    };
    struct Rudder : Component, Steering {};
    Node& node = engine.AddRoot("ship");
    EXPECT_EQ(node.Get<Steering>(), nullptr);
    struct SelfAware : Component {
        SelfAware* self = nullptr;
        void OnCreate() override { self = GetNode().Get<SelfAware>(); }
    };
    EXPECT_EQ(node.Get<SelfAware>(), nullptr);
    auto& rudder = node.Add<Rudder>();
    EXPECT_EQ(node.Get<Steering>(), &rudder);
    EXPECT_EQ(node.Get<Rudder>(), &rudder);
    auto& aware = node.Add<SelfAware>();
    EXPECT_EQ(aware.self, &aware);

    rudder.DestroyComponent();
    Frame();
    EXPECT_EQ(node.Get<Steering>(), nullptr);
    EXPECT_EQ(node.Get<Rudder>(), nullptr);
    auto& spare = node.Add<Rudder>();
    EXPECT_EQ(node.Get<Steering>(), &spare);
}

TEST_F(Scene, AnExceptionEndsOnlyTheHookThatThrew) {
    engine.AddRoot("a", probe).Require<Probe>().onFrame = [] { throw std::runtime_error("expected"); };
    engine.AddRoot("b", probe);
    Frame();
    EXPECT_TRUE(log.ends_with("a.frame b.frame a.late b.late "));
}

TEST_F(Scene, ReparentingKeepsTheChosenPose) {
    Node& parent = engine.AddRoot("parent");
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    Node& node = engine.AddRoot("node");
    node.SetPosition({0, 0, 1});
    node.SetParent(&parent);
    EXPECT_LT(glm::distance(node.Position(), Vec3(11, 0, 0)), 1e-4);
    node.SetParent(nullptr, Keep::WorldPose);
    EXPECT_LT(glm::distance(node.LocalPosition(), Vec3(11, 0, 0)), 1e-4);
    EXPECT_NEAR(node.LocalEulerAngles().y, 90, 1e-3);
}

TEST_F(Scene, ALoadReplacesAllButTheKeptRootsAfterTheCallReturns) {
    engine.GetTemplates().Add("Sea", [&](Node& scene) { scene.AddChild("map", probe); });
    host.GetNode().KeepAcrossScenes();
    const Ref<Node> old = engine.AddRoot("old");
    engine.SceneLoaded.Add(host, [&](const std::string& name) { log += name + " "; });
    engine.LoadScene("Sea");
    EXPECT_TRUE(old);
    Frame();
    EXPECT_FALSE(old);
    EXPECT_TRUE(log.starts_with("map.create map.enable Sea map.start"));
    EXPECT_EQ(engine.Roots().size(), 2u);
}

Routine Inner(std::string* log) {
    *log += "inner ";
    co_await Wait::EndOfFrame();
    *log += "end ";
}

Routine Outer(std::string* log) {
    co_await Inner(log);
    co_await Wait::Seconds(1);
    *log += "second ";
    co_await Wait::Seconds(2147483647);
    *log += "never ";
}

TEST_F(Scene, ARoutineStartsAtOnceNestsAndDiesWithItsNode) {
    const auto routine = host.StartRoutine(Outer(&log));
    EXPECT_EQ(TakeLog(), "inner ");
    RunFor(engine, 1);
    EXPECT_EQ(TakeLog(), "end ");
    RunFor(engine, 1);
    EXPECT_EQ(TakeLog(), "second ");
    EXPECT_TRUE(routine);
    host.GetNode().SetActive(false);
    EXPECT_FALSE(routine);
}

Routine StopSelf(Component* host, std::string* log) {
    const std::string local = "still alive after stopping";
    host->StopRoutines();
    *log += local;
    co_await Inner(log);
}

TEST_F(Scene, ARoutineThatStopsItselfRunsToItsNextWait) {
    EXPECT_FALSE(host.StartRoutine(StopSelf(&host, &log)));
    Frame();
    EXPECT_EQ(log, "still alive after stopping");
}

TEST_F(Scene, AWorkersResultComesWithAFrameUnlessItsOwnerIsGone) {
    auto& workers = engine.Get<Workers>();
    workers.Run(host, [] { return std::string("done"); }, [&](const std::string& result) { log += result; });
    workers.Run(Lifetime(), [] {}, [] { FAIL(); });
    workers.WaitForAll();
    EXPECT_EQ(log, "");
    Frame();
    EXPECT_EQ(log, "done");
}

}  // namespace
}  // namespace Platform
