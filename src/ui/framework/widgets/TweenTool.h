#pragma once

#include "ui/framework/widgets/TweenMotion.h"

namespace Quorvane {

/// Motions that run together under one name.
struct TweenAction {
    // Set by the layout.
    std::string ActionName;
    float ActionDelay = 0;
    std::vector<TweenMotion> ActionMotions;

    std::function<void()> FinishedCallback;
    TweenerState State = TweenerState::Stopped;
    float LocalTime = 0;

    void Start(std::function<void()> callback);
    void Update(float deltaTime);
    /// Leaves the widgets where they are, and runs the callback.
    void Stop();
    /// Never, while one of its motions loops.
    bool IsFinished() const;
};

/// Plays a panel's named animations.
class TweenTool : public Component {
public:
    // Set by the layout, and not to be resized while an action runs.
    std::vector<TweenAction> TweenActions;
    /// When there are any, these replace the others on a screen with a notch.
    std::vector<TweenAction> NotchTweenActions;

    /// The action's motions; null when it is unknown or already running, and the callback is then dropped.
    std::vector<TweenMotion>* DoAction(std::string_view actionName, std::function<void()> finishedCallback = {});
    void Stop(std::string_view actionName);
    std::vector<TweenAction>& GetCurrentTweenActions();

protected:
    void OnFrame() override;

private:
    /// Null, with an error in the log, when there is none.
    TweenAction* Find(std::string_view actionName);

    std::vector<TweenAction*> _actionsInProcess;
    std::vector<std::function<void()>> _finishedActionCallbacks;
};

}  // namespace Quorvane
