#pragma once

#include <memory>

#include "base/Event.h"
#include "core/analytics/IAnalytics.h"
#include "tutorial/TutorialConfig.h"

namespace Quorvane {

/// One run of one step, as the `TutorialHandler` drives it. The handler keeps the step until the end of the frame in
/// which it lets go of it, so a step may finish from inside any of its own calls.
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;

    /// Raised once, after the step has released itself.
    Event<> StepDone;
    /// Sent along with the analytics event of its end.
    AnalyticsParams AdditionalData;

    /// `Undefined` while the step has no data.
    virtual TutorialEnums TypeStep() const = 0;
    /// The data outlives the step.
    virtual void Initialize(const TutorialStepData& data) = 0;
    /// Shows the step, at once or when its screen comes up.
    virtual void Start() = 0;
    virtual void Done() = 0;
    /// `AbortWait`, then `Done`.
    virtual void Skip() = 0;
    virtual bool CanClick(UIEnums control, int id) const = 0;
    /// Drops its subscriptions.
    virtual void Release() = 0;
    virtual void AbortWait() = 0;
    virtual void HandleDisconnect() = 0;
};

namespace TutorialStepFactory {

/// Null for `Undefined`. Throws for a type without a class.
std::shared_ptr<ITutorialStep> Create(TutorialEnums type);

}  // namespace TutorialStepFactory
}  // namespace Quorvane
