#include <gtest/gtest.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "support/Frames.h"

using namespace Platform;

namespace {

struct Recorder : Component, ContactListener {
    void OnTriggerEnter(const TriggerContact& contact) override {
        entered.push_back(contact.other.GetNode().Name());
        places.push_back(contact.position);
        if (entered.back() == stopAt) GetNode().SetActive(false);
    }
    void OnTriggerStay(const TriggerContact&) override { ++stays; }
    void OnCollisionEnter(const Collision& collision) override { collisions.push_back(collision); }

    std::string stopAt;
    std::vector<std::string> entered;
    std::vector<Vec3> places;
    int stays = 0;
    std::vector<Collision> collisions;
};

struct Motor : Component {
    void OnPhysicsStep() override {
        GetNode().Require<Rigidbody>().AddForce(force);
        GetNode().Require<Rigidbody>().AddTorque(spinUp, ForceMode::Acceleration);
    }

    Vec3 force;
    Vec3 spinUp;
};

class PhysicsTest : public testing::Test {
protected:
    BoxCollider& AddBox(const std::string& name, Vec3 position, Vec3 size, bool isTrigger = false) {
        auto& box = engine.AddRoot(name).Add<BoxCollider>();
        box.GetNode().SetPosition(position);
        box.size = size;
        box.isTrigger = isTrigger;
        return box;
    }

    /// A level capsule 30 m long, with its collider on a child.
    Rigidbody& AddBoat(Vec3 position = {}) {
        Node& node = engine.AddRoot("Boat");
        node.SetPosition(position);
        auto& capsule = node.AddChild("Hull").Add<CapsuleCollider>();
        capsule.radius = 5;
        capsule.height = 30;
        capsule.direction = CapsuleAxis::Z;
        auto& body = node.Add<Rigidbody>();
        body.mass = 200;
        body.lockPosition.y = body.lockRotation.x = body.lockRotation.z = true;
        return body;
    }

    Recorder& AddBall(Vec3 position) {
        Node& node = engine.AddRoot("Ball");
        node.SetPosition(position);
        node.Add<Rigidbody>().useGravity = false;
        auto& sphere = node.Add<SphereCollider>();
        sphere.radius = 0.2f;
        sphere.isTrigger = true;
        return node.Add<Recorder>();
    }

    void Step() { engine.RunFrame(PhysicsStepTime * 1.01); }

    Engine engine;
    PhysicsWorld& world = engine.Get<PhysicsWorld>();
};

TEST_F(PhysicsTest, DragActsAfterTheForces) {
    Rigidbody& body = AddBoat();
    body.drag = 2;
    body.angularDrag = 4;
    auto& motor = body.GetNode().Add<Motor>();
    motor.force = {0, 500, 4000};
    motor.spinUp = {1, 2, 1};
    RunFor(engine, 10);

    EXPECT_NEAR(body.velocity.z, 4000 / 200.f * (1 - 2 * PhysicsStepTime) / 2, 1e-3);
    EXPECT_NEAR(body.angularVelocity.y, 2 * (1 - 4 * PhysicsStepTime) / 4, 1e-4);
    EXPECT_EQ(body.GetNode().Position().y, 0);
    EXPECT_NEAR(body.GetNode().Up().y, 1, 1e-5);

    motor.spinUp.y = 1000;
    Step();
    EXPECT_FLOAT_EQ(body.angularVelocity.y, body.maxAngularSpeed);
}

TEST_F(PhysicsTest, AnInterpolatedBodyMovesEvenlyAndCanStillBePlaced) {
    Rigidbody& body = AddBoat();
    body.interpolate = true;
    body.velocity.z = 12;
    RunFor(engine, 0.2);
    for (int frame = 0; frame < 10; ++frame) {
        const float before = body.GetNode().Position().z;
        engine.RunFrame(1 / 120.0);
        EXPECT_NEAR(body.GetNode().Position().z - before, 0.1f, 1e-3);
    }
    body.GetNode().SetPosition({500, 0, 0});
    Step();
    EXPECT_EQ(body.GetNode().Position().x, 500);
}

TEST_F(PhysicsTest, AWallStopsABodyAndReportsOneContactToItsNode) {
    auto& wall = engine.AddRoot("Wall").Add<MeshCollider>();
    wall.triangles = std::make_shared<TriangleList>(TriangleList{{-200, -20, 40}, {200, -20, 40}, {0, 200, 40}});
    AddBox("Ghost", {0, 0, 25}, {100, 100, 1}).GetNode().SetLayer(7);
    world.SetLayersCollide(7, 0, false);
    Rigidbody& body = AddBoat();
    body.GetNode().Add<Motor>().force.z = 2000;
    const auto& recorder = body.GetNode().Add<Recorder>();
    RunFor(engine, 5);

    EXPECT_NEAR(body.GetNode().Position().z, 25, 0.3);
    ASSERT_EQ(recorder.collisions.size(), 1u);
    EXPECT_EQ(recorder.collisions[0].other->Name(), "Wall");
    EXPECT_NEAR(recorder.collisions[0].points.at(0).z, 40, 0.5);
}

TEST_F(PhysicsTest, AFastTriggerMeetsWhatItPassesInOrderUntilItIsSwitchedOff) {
    AddBox("Beyond", {0, 0, 30}, {5, 5, 0.1f});
    AddBox("Hull", {0, 0, 20}, {5, 5, 0.1f});
    AddBox("Sail", {0, 0, 10}, {5, 5, 0.1f}, true);
    Recorder& ball = AddBall({});
    ball.stopAt = "Hull";
    Step();
    ball.GetNode().SetPosition({0, 0, 50});
    Step();
    EXPECT_EQ(ball.entered, (std::vector<std::string>{"Sail", "Hull"}));
    EXPECT_NEAR(ball.places.back().z, 19.75f, 0.05f);

    // Switched on again somewhere else, it has not travelled there.
    ball.GetNode().SetPosition({0, 0, -50});
    ball.GetNode().SetActive(true);
    Step();
    EXPECT_EQ(ball.entered.size(), 2u);
}

TEST_F(PhysicsTest, ASmallTriggerFindsTheSurfaceOfAWideSea) {
    AddBox("Sea", {0, -10, 0}, {6000, 20, 6000}, true);
    Recorder& ball = AddBall({700, 0.4f, 900});
    Step();
    ball.GetNode().SetPosition({700, 0, 910});
    Step();
    ASSERT_EQ(ball.places.size(), 1u);
    EXPECT_NEAR(ball.places[0].z, 905, 0.5f);
    EXPECT_NEAR(world.Raycast({700, 50, 800}, {0, -1, 0}, 100).value().point.y, 0, 0.05f);
}

TEST_F(PhysicsTest, AnOverlapEntersOnceAndThenStays) {
    AddBox("Area", {}, {100, 100, 100}, true);
    const auto& recorder = AddBoat().GetNode().Add<Recorder>();
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(recorder.entered, std::vector<std::string>{"Area"});
    EXPECT_EQ(recorder.stays, 3);
}

TEST_F(PhysicsTest, OnlyBoxCastsReportWhatTheyStartIn) {
    AddBox("Around", {}, {4, 4, 4});
    AddBox("Hidden", {0, 0, 20}, {4, 4, 4}).GetNode().SetLayer(IgnoreRaycastLayer);
    AddBoat({0, 0, 65});

    const RaycastHit ray = world.Raycast({}, {0, 0, 3}, 100).value();
    EXPECT_EQ(ray.node->Name(), "Boat");
    EXPECT_EQ(ray.collider->GetNode().Name(), "Hull");
    EXPECT_NEAR(ray.distance, 50, 0.05f);
    EXPECT_NEAR(world.SphereCast({}, 1, Math::Forward, 100).value().distance, 49, 0.05f);
    EXPECT_FALSE(world.Raycast({}, Math::Forward, 45));

    std::vector<RaycastHit> hits;
    world.BoxCastAll({}, {1, 1, 1}, Math::Forward, 100, AllLayers, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_NEAR(hits[1].distance, 17, 0.05f);

    std::vector<Ref<Collider>> colliders;
    world.OverlapSphere({0, 0, 10}, 9, AllLayers, colliders);
    EXPECT_EQ(colliders.size(), 2u);
}

}  // namespace
