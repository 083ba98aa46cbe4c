#pragma once

#include <string>
#include <vector>

#include "core/Game.h"
#include "platform/physics/Contacts.h"

namespace Platform {
class Renderer;
}

namespace Quorvane {

/// Tints a ship's hull while she lies inside a firing sector of the other team.
class HullHighlight : public Component, public ContactListener {
public:
    static constexpr double COLORING_TIME = 0.1;  // Seconds that the tint outlasts the last contact.

    Color highlightEnemyColor{1, 0, 0, 1};

    /// Each child of `lods` has a child named "hull".
    void Init(Node& lods, int team);

private:
    void OnTriggerStay(const TriggerContact& contact) override;
    void OnDisable() override { Restore(); }
    Routine RestoreWhenOver();
    void Restore();
    void Paint(Color color);

    std::vector<Ref<Renderer>> _hullRenderers;
    Color _hullOldColor;
    std::string _compareTagString;
    double _timeEndColoring = 0;
    bool _isTinted = false;
};

}  // namespace Quorvane
