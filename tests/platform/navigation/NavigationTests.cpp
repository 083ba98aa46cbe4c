#include <gtest/gtest.h>

#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "support/Frames.h"

using namespace Platform;

namespace {

/// A sea with one island, 200 m square, at its centre; an agent waits 300 m south of that.
class NavigationTest : public testing::Test {
protected:
    NavigationTest() {
        Node& map = engine.AddRoot("Map");
        map.Add<NavMeshSurface>();
        map.Add<BoxCollider>().size = {200, 30, 200};
        auto& seabed = map.Add<BoxCollider>();
        seabed.size = {1000, 2, 1000};
        seabed.center.y = -10;
        agent.speed = 50;
        agent.GetNode().SetPosition({0, 0, -300});
    }

    Vec3 Position() const { return agent.GetNode().Position(); }
    float DistanceFromIsland() const { return glm::length(glm::max(glm::abs(Position()) - 100.f, 0.f)); }

    Engine engine;
    NavMeshAgent& agent = engine.AddRoot("Agent").Add<NavMeshAgent>();
};

TEST_F(NavigationTest, AnAgentGoesRoundAnIslandAndWaitsWhenStopped) {
    agent.SetDestination({0, 0, 300});
    agent.isStopped = true;
    RunFor(engine, 1);
    EXPECT_NEAR(Position().z, -300, 0.01f);

    agent.isStopped = false;
    int frames = 0;
    for (; agent.HasPath() && frames < 1000; ++frames) {
        engine.RunFrame(0.05);
        ASSERT_GT(DistanceFromIsland(), 10);
    }
    EXPECT_LT(glm::distance(Position(), Vec3(0, 0, 300)), 0.1f);
    EXPECT_NEAR(frames * 0.05 * agent.speed, 690, 40);
}

TEST_F(NavigationTest, NeitherAMoveNorADestinationTakesAnAgentAshore) {
    agent.Move({0, 0, 290});
    EXPECT_NEAR(DistanceFromIsland(), 22, 10);
    agent.SetDestination({});
    RunFor(engine, 20);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_NEAR(DistanceFromIsland(), 22, 10);
}

}  // namespace
