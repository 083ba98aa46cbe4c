/*
 * Places the labels over ships and the floating numbers anew in each frame. Followers, numbers and
 * barriers add themselves or are added to lists; OnAfterLateFrame turns them into blocks, passes
 * these to Spread and hands the resulting lifts back. Spread holds no state and works on plain
 * rectangles. The list of owners runs parallel to the blocks, and through it a placement finds its
 * way back to its label.
 */
#include "ui/battle_hud/LabelSpacing.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "platform/scene/Engine.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Widgets.h"
#include "ui/battle_hud/ShipFollower.h"
#include "ui/battle_hud/damage/DamageLabels.h"

namespace Quorvane {
namespace {

Rect Lifted(Rect rect, float lift) {
    rect.y += lift;
    return rect;
}

// Touching edges and a pixel of rounding are no cover.
bool Covers(const Rect& a, const Rect& b) {
    const Rect common = a.Intersection(b);
    return common.width > 1 && common.height > 1;
}

/// Damage numbers come after every ship's labels, whose ranks are metres.
constexpr float NumberRank = 1e6f;

template <class T>
void Forget(std::vector<Ref<T>>& known, const T& one) {
    // Also drops references that have died. Each Add calls Remove first, so adding the same object
    // twice leaves one entry.
    std::erase_if(known, [&](const Ref<T>& ref) { return !ref || ref.Get() == &one; });
}

}  // namespace

bool LabelBarrier::Shown() const {
    // A node without a CanvasGroup of its own counts as not faded.
    const auto* group = GetNode().Get<CanvasGroup>();
    return GetNode().IsActiveInTree() && (!group || group->alpha > 0);
}

void LabelBarrier::OnEnable() {
    LabelSpacing::Instance().Add(*this);
}

std::array<Rect, 4> LabelSpacing::Outside(Vec2 window) {
    constexpr float Far = 1e5f;
    // Left, right, top and bottom, in that order. They overlap at the corners, so no gap is left
    // there.
    return {{
        {-Far, -Far, Far, window.y + 2 * Far},
        {window.x, -Far, Far, window.y + 2 * Far},
        {-Far, window.y, window.x + 2 * Far, Far},
        {-Far, -Far, window.x + 2 * Far, Far},
    }};
}

std::vector<LabelSpacing::Placement> LabelSpacing::Spread(const std::vector<Block>& blocks, float mostLift) {
    std::vector<size_t> order(blocks.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&](size_t a, size_t b) {
        // Fixed blocks sort first because false comes before true. Equal ranks fall back to the
        // index, which keeps the order the same from frame to frame.
        const auto key = [&](size_t i) { return std::tuple(!blocks[i].fixed, blocks[i].rank, i); };
        return key(a) < key(b);
    });

    std::vector<Placement> placements(blocks.size());
    std::vector<Rect> placed;
    for (const size_t index : order) {
        const Block& block = blocks[index];
        if (block.fixed) {
            placed.push_back(block.rect);
            continue;
        }
        // The lift only grows, and each step clears one more placed block for good, so this ends.
        float lift = 0;
        // Goes through the placed blocks again after any move, as a lift may run into one checked
        // earlier. A block from y 100 to 120 over one ending at 110 is lifted by 110 + 2 - 100 =
        // 12; if it then meets one from 125 to 145, the lift becomes 47.
        for (bool moved = true; moved;) {
            moved = false;
            for (const Rect& other : placed) {
                if (!Covers(Lifted(block.rect, lift), other)) continue;
                lift = other.Max().y + Gap - block.rect.y;
                moved = true;
            }
        }
        // A hidden block is not added to the placed ones, so a later block may take the room.
        if (lift > mostLift) {
            placements[index].hidden = true;
            continue;
        }
        placements[index].lift = lift;
        placed.push_back(Lifted(block.rect, lift));
    }
    return placements;
}

void LabelSpacing::Add(ShipFollower& follower) {
    Remove(follower);
    _followers.emplace_back(follower);
}

void LabelSpacing::Remove(const ShipFollower& follower) {
    Forget(_followers, follower);
}

void LabelSpacing::Add(FloatingLabel& number) {
    Remove(number);
    _numbers.emplace_back(number);
}

void LabelSpacing::Remove(const FloatingLabel& number) {
    Forget(_numbers, number);
}

void LabelSpacing::Add(LabelBarrier& barrier) {
    Remove(barrier);
    _barriers.emplace_back(barrier);
}

void LabelSpacing::Remove(const LabelBarrier& barrier) {
    Forget(_barriers, barrier);
}

void LabelSpacing::OnAfterLateFrame() {
    // Dead references go first, since the loops below use the remaining ones unchecked.
    const auto dead = [](const auto& ref) { return !ref; };
    std::erase_if(_followers, dead);
    std::erase_if(_numbers, dead);
    std::erase_if(_barriers, dead);

    // One block for each ship, made of all her followers' labels, and one for each number. What never moves is
    // owned by the pass itself.
    std::vector<const void*> owners;
    // Must grow in step with the owners: the index of an owner is also that of its block and its
    // placement.
    std::vector<Block> blocks;
    for (const auto& follower : _followers) {
        const auto rect = follower->LabelRect();
        if (!rect) continue;
        const void* ship = follower->FollowedShip();
        const auto at = std::ranges::find(owners, ship);
        if (at == owners.end()) {
            owners.push_back(ship);
            blocks.push_back({.rect = *rect, .rank = follower->LabelRank()});
            continue;
        }
        Block& block = blocks[at - owners.begin()];
        // Several followers of one ship share one block, the box around all their labels, ranked
        // by the most important of them. They therefore move and hide together.
        block.rect =
            Rect::FromCorners(glm::min(block.rect.Min(), rect->Min()), glm::max(block.rect.Max(), rect->Max()));
        block.rank = std::min(block.rank, follower->LabelRank());
    }
    for (const auto& number : _numbers) {
        const auto rect = number->LabelRect();
        if (!rect) continue;
        owners.push_back(number.Get());
        // Age only orders the numbers among themselves: one aged 0.5 ranks 1000000.5 and goes
        // after one aged 0.25.
        blocks.push_back({.rect = *rect, .rank = NumberRank + number->Age()});
    }
    const auto keepOff = [&](const Rect& rect) {
        owners.push_back(this);
        blocks.push_back({.rect = rect, .fixed = true});
    };

    // The player's own sight wins over every label.
    if (_sight && _sight->IsActiveInTree()) {
        Rect sight = RectTransform::Of(*_sight).ScreenRect();
        if (_sightCount && _sightCount->IsActiveInTree()) {
            const Rect count = RectTransform::Of(*_sightCount).ScreenRect();
            sight = Rect::FromCorners(glm::min(sight.Min(), count.Min()), glm::max(sight.Max(), count.Max()));
        }
        keepOff(sight);
    }
    // Markers are fixed, so a ship's labels keep off her own marker as well as those of others.
    for (const auto& follower : _followers) {
        if (const auto marker = follower->MarkerRect()) keepOff(*marker);
    }
    for (const auto& barrier : _barriers) {
        if (barrier->Shown()) keepOff(RectTransform::Of(barrier->GetNode()).ScreenRect());
    }
    const Vec2 window = GetEngine().Get<Widgets>().ScreenSize();
    for (const Rect& strip : Outside(window)) keepOff(strip);

    // In a window 1080 high the limit is 324. A block that meets the top strip would need a lift
    // of about 100000, which is how it ends up hidden.
    const auto placements = Spread(blocks, MostLift * window.y);
    const auto placementOf = [&](const void* owner) {
        const auto at = std::ranges::find(owners, owner);
        // An owner that gave no rectangle has no block and gets no lift, and is not hidden.
        return at == owners.end() ? Placement{} : placements[at - owners.begin()];
    };
    for (const auto& follower : _followers) {
        const Placement placement = placementOf(follower->FollowedShip());
        follower->Place(placement.lift, placement.hidden);
    }
    for (const auto& number : _numbers) {
        const Placement placement = placementOf(number.Get());
        number->Place(placement.lift, placement.hidden);
    }
}

}  // namespace Quorvane
