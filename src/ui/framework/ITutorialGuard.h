#pragma once

namespace Quorvane {

enum class UIEnums;

/// Asks the tutorial, which sits above the screens, whether the step it is at lets a bound control through. The
/// screens that show the tutorial read it; the presses themselves pass the `UIManager::BeforeClick` gate.
class ITutorialGuard {
public:
    virtual ~ITutorialGuard() = default;

    /// True while no step runs.
    virtual bool CanClick(UIEnums control, int id) const = 0;
};

}  // namespace Quorvane
