/*
 * Paints every hull mesh in the highlight colour at the first contact with an enemy sector,
 * recognised by its tag. Later contacts only push the end time on, and one routine waits until it
 * has passed before it puts the old colour back.
 */
#include "battle/ships/HullHighlight.h"

#include "battle/ships/ShipTypes.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace Quorvane {

void HullHighlight::Init(Node& lods, int team) {
    _hullRenderers.clear();
    for (const Node* level : lods.Children()) {
        const Node* hull = level->FindChild("hull");
        if (auto* renderer = hull ? hull->Get<Renderer>() : nullptr) _hullRenderers.emplace_back(renderer);
    }
    // The first hull found speaks for all: each of them gets this one colour back.
    if (!_hullRenderers.empty()) _hullOldColor = _hullRenderers.front()->SharedMaterial()->MainColor();
    _compareTagString = team == static_cast<int>(::Contracts::Team::TeamA) ? "SectorViewTeam1" : "SectorViewTeam0";
}

void HullHighlight::OnTriggerStay(const TriggerContact& contact) {
    if (_compareTagString.empty() || contact.other.GetNode().Tag() != _compareTagString) return;
    _timeEndColoring = GameTime() + COLORING_TIME;
    // Past this line only once per tint, so lasting contact neither repaints nor starts a second
    // routine.
    if (std::exchange(_isTinted, true)) return;
    Paint(highlightEnemyColor);
    StartRoutine(RestoreWhenOver());
}

Routine HullHighlight::RestoreWhenOver() {
    while (GameTime() <= _timeEndColoring) co_await Wait::Seconds(COLORING_TIME);
    Restore();
}

void HullHighlight::Restore() {
    if (std::exchange(_isTinted, false)) Paint(_hullOldColor);
}

void HullHighlight::Paint(Color color) {
    for (const auto& renderer : _hullRenderers) {
        if (renderer) renderer->OwnMaterial().SetMainColor(color);
    }
}

}  // namespace Quorvane
