#pragma once

#include <vector>

#include "core/Game.h"

namespace Quorvane {

/// Starts a gull's wingbeat after a wait of its own, so that a flock does not flap in step.
class GullAnimation : public Component {
private:
    void OnCreate() override;
};

/// A flock that circles its node.
class Seagulls : public Component {
public:
    Template seagull;
    int count = 1;
    /// The height above the node, and how far a gull may differ from it.
    float up = 0;
    float upRandom = 0;
    /// The least radius, and how much may be added to it.
    float circle = 0;
    float circleRandom = 10;
    float minSpeed = 0;
    float maxSpeed = 10;

private:
    struct Gull {
        Ref<Node> node;
        /// Its sign is the way round.
        float speed;
    };

    void OnCreate() override;
    void OnPhysicsStep() override;

    std::vector<Gull> _gulls;
};

}  // namespace Quorvane
