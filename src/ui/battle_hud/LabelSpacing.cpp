#include "ui/battle_hud/LabelSpacing.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "platform/scene/Engine.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Widgets.h"
#include "ui/battle_hud/ShipFollower.h"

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

}  // namespace

std::vector<LabelSpacing::Placement> LabelSpacing::Spread(const std::vector<Block>& blocks, float mostLift) {
    std::vector<size_t> order(blocks.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&](size_t a, size_t b) {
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
        for (bool moved = true; moved;) {
            moved = false;
            for (const Rect& other : placed) {
                if (!Covers(Lifted(block.rect, lift), other)) continue;
                lift = other.Max().y + Gap - block.rect.y;
                moved = true;
            }
        }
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
    std::erase_if(_followers, [&](const Ref<ShipFollower>& known) { return !known || known.Get() == &follower; });
}

void LabelSpacing::OnAfterLateFrame() {
    std::erase_if(_followers, [](const Ref<ShipFollower>& follower) { return !follower; });

    // One block for each ship, made of all her followers' labels.
    std::vector<const void*> ships;
    std::vector<Block> blocks;
    for (const auto& follower : _followers) {
        const auto rect = follower->LabelRect();
        if (!rect) continue;
        const void* ship = follower->FollowedShip();
        const auto at = std::ranges::find(ships, ship);
        if (at == ships.end()) {
            ships.push_back(ship);
            blocks.push_back({.rect = *rect, .rank = follower->LabelRank()});
            continue;
        }
        Block& block = blocks[at - ships.begin()];
        block.rect =
            Rect::FromCorners(glm::min(block.rect.Min(), rect->Min()), glm::max(block.rect.Max(), rect->Max()));
        block.rank = std::min(block.rank, follower->LabelRank());
    }

    // The player's own sight wins over every label.
    if (_sight && _sight->IsActiveInTree()) {
        Rect sight = RectTransform::Of(*_sight).ScreenRect();
        if (_sightCount && _sightCount->IsActiveInTree()) {
            const Rect count = RectTransform::Of(*_sightCount).ScreenRect();
            sight = Rect::FromCorners(glm::min(sight.Min(), count.Min()), glm::max(sight.Max(), count.Max()));
        }
        ships.push_back(&_sight);
        blocks.push_back({.rect = sight, .fixed = true});
    }

    const float mostLift = MostLift * GetEngine().Get<Widgets>().ScreenSize().y;
    const auto placements = Spread(blocks, mostLift);
    for (const auto& follower : _followers) {
        const auto at = std::ranges::find(ships, follower->FollowedShip());
        if (at == ships.end()) {
            follower->Place(0, false);
            continue;
        }
        const size_t i = at - ships.begin();
        follower->Place(placements[i].lift, placements[i].hidden);
    }
}

}  // namespace Quorvane
