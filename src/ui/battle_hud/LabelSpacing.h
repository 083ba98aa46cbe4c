#pragma once

#include <vector>

#include "core/Game.h"
#include "platform/scene/System.h"

namespace Quorvane {

class ShipFollower;

/// Keeps the labels over ships from covering each other. Every frame, after the followers have found where their
/// ships are on screen, it takes the ships' label blocks in order of importance (the ship that the player aims at
/// first, then the nearest) and lifts each block above those already placed that it would cover. A block that would
/// have to climb too far is hidden until there is room again. A block moves at once: one that
/// slid there would pass over others on its way.
class LabelSpacing final : public System {
public:
    using System::System;

    static LabelSpacing& Instance() { return Host().Get<LabelSpacing>(); }

    /// One ship's labels as they would stand with no lift, in window pixels.
    struct Block {
        Rect rect;
        /// Lower goes first. Fixed blocks (the sight) are never moved, only avoided.
        float rank = 0;
        bool fixed = false;
    };
    struct Placement {
        float lift = 0;
        bool hidden = false;
    };

    /// Vertical space between two lifted blocks, and the highest lift, both in window pixels.
    static constexpr float Gap = 2;
    /// A share of the window's height.
    static constexpr float MostLift = 0.3f;

    /// Where each block goes, in the order given.
    static std::vector<Placement> Spread(const std::vector<Block>& blocks, float mostLift);

    /// The player's own sight, which the labels keep off; it is told again every frame that it is shown.
    void SetSight(Node& box, Node& count) {
        _sight = box;
        _sightCount = count;
    }
    void Add(ShipFollower& follower);
    void Remove(const ShipFollower& follower);

    void OnAfterLateFrame() override;

private:
    std::vector<Ref<ShipFollower>> _followers;
    Ref<Node> _sight, _sightCount;
};

}  // namespace Quorvane
