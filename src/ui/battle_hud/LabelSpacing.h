#pragma once

#include <array>
#include <vector>

#include "core/Game.h"
#include "platform/scene/System.h"

namespace Quorvane {

class ShipFollower;
class FloatingLabel;

/// A part of the HUD on which no label over a ship may stand: the match panel, the minimap, the lock-on buttons, the
/// controls along the bottom, the banners of a kill. It counts while it is active in the tree and not faded out.
class LabelBarrier final : public Component {
public:
    bool Shown() const;

private:
    // The spacing forgets it when it is destroyed.
    void OnEnable() override;
};

/// Keeps the labels over ships from covering each other, the HUD's own panels and the window's edges. Every frame,
/// after the followers have found where their ships are on screen, it takes the ships' label blocks in order of
/// importance (the ship that the player aims at first, then the nearest), then the damage numbers and ramming labels,
/// youngest first, and lifts each above those already placed that it would cover. The panels, the player's sight and
/// the strips outside the window are placed first and never move. One that would have to climb too far, or off the
/// window, is hidden until there is room again. A block moves at once: one that slid there would pass over others on
/// its way.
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
    /// Four strips that hold everything around a window of that size, so that a block that reaches past an edge
    /// climbs out of reach and is hidden, and one that hangs below the bottom comes up into the window.
    static std::array<Rect, 4> Outside(Vec2 window);

    /// The player's own sight, which the labels keep off; it is told again every frame that it is shown.
    void SetSight(Node& box, Node& count) {
        _sight = box;
        _sightCount = count;
    }
    void Add(ShipFollower& follower);
    void Remove(const ShipFollower& follower);
    /// A damage number or a ramming label is placed from its start to its end.
    void Add(FloatingLabel& number);
    void Remove(const FloatingLabel& number);
    void Add(LabelBarrier& barrier);
    void Remove(const LabelBarrier& barrier);

    void OnAfterLateFrame() override;

private:
    std::vector<Ref<ShipFollower>> _followers;
    std::vector<Ref<FloatingLabel>> _numbers;
    std::vector<Ref<LabelBarrier>> _barriers;
    Ref<Node> _sight, _sightCount;
};

}  // namespace Quorvane
