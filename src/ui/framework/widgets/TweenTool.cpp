/*
 * Plays named groups of motions. `DoAction` prepares and starts an action and lists it as running,
 * `OnFrame` updates the listed ones, and an action leaves the list when all its motions have
 * expired or `Stop` is called. Either way its callback is taken out of the action before it runs,
 * so it runs once.
 */
#include "ui/framework/widgets/TweenTool.h"

#include <algorithm>

#include "core/boot/Bootstrapper.h"
#include "platform/widgets/Widgets.h"

namespace Quorvane {

void TweenAction::Start(std::function<void()> callback) {
    FinishedCallback = std::move(callback);
    State = TweenerState::Waiting;
    LocalTime = 0;
    for (TweenMotion& motion : ActionMotions) motion.Start();
}

void TweenAction::Update(float deltaTime) {
    LocalTime += deltaTime;
    // The delay of the action comes first, and each motion counts its own after it: 1 second here
    // and 0.5 in a motion make 1.5.
    if (State == TweenerState::Waiting && LocalTime >= ActionDelay) State = TweenerState::Running;
    if (State != TweenerState::Running) return;
    for (TweenMotion& motion : ActionMotions) motion.Update(deltaTime);
}

void TweenAction::Stop() {
    State = TweenerState::Stopped;
    for (TweenMotion& motion : ActionMotions) motion.Stop();
    // Emptied before the call, so nothing is left to run a second time.
    if (const auto callback = std::exchange(FinishedCallback, nullptr)) callback();
}

bool TweenAction::IsFinished() const {
    // True for an action without motions, which therefore ends at the next `OnFrame`.
    return std::ranges::all_of(ActionMotions, &TweenMotion::IsFinished);
}

std::vector<TweenMotion>* TweenTool::DoAction(std::string_view actionName, std::function<void()> finishedCallback) {
    TweenAction* action = Find(actionName);
    if (!action || std::ranges::find(_actionsInProcess, action) != _actionsInProcess.end()) return nullptr;
    for (TweenMotion& motion : action->ActionMotions) motion.Prepare();
    action->Start(std::move(finishedCallback));
    // The list points into the layout's vectors, so resizing those would leave it dangling.
    _actionsInProcess.push_back(action);
    return &action->ActionMotions;
}

void TweenTool::Stop(std::string_view actionName) {
    // One of the other set may be running, so an unknown name is only logged.
    Find(actionName);
    // Searches the running actions and not the current set, because the choice between the two
    // sets can change while an action runs.
    const auto running = std::find_if(_actionsInProcess.rbegin(), _actionsInProcess.rend(),
                                      [&](const TweenAction* action) { return action->ActionName == actionName; });
    if (running == _actionsInProcess.rend()) return;
    // Still listed while its callback runs, so the callback cannot start it again.
    TweenAction* action = *running;
    action->Stop();
    // Erased by value: the callback may have started or stopped other actions, and `running` may
    // no longer be valid.
    std::erase(_actionsInProcess, action);
}

std::vector<TweenAction>& TweenTool::GetCurrentTweenActions() {
    const bool notched = Bootstrapper::Instance().GetSafeArea().width < Host().Get<Widgets>().ScreenSize().x;
    return notched && !NotchTweenActions.empty() ? NotchTweenActions : TweenActions;
}

void TweenTool::OnFrame() {
    for (std::size_t i = 0; i < _actionsInProcess.size();) {
        TweenAction* action = _actionsInProcess[i];
        // Checked before the update, so an action that expires in this frame is removed in the
        // next one.
        if (action->IsFinished()) {
            _finishedActionCallbacks.push_back(std::exchange(action->FinishedCallback, nullptr));
            // The next action moves into this slot, so `i` stays.
            std::erase(_actionsInProcess, action);
        } else {
            action->Update(DeltaTime());
            ++i;
        }
    }
    // Only now, so that a callback may start and stop actions.
    for (const auto& callback : _finishedActionCallbacks) {
        if (callback) Guarded("tween action", callback);
    }
    _finishedActionCallbacks.clear();
}

TweenAction* TweenTool::Find(std::string_view actionName) {
    auto& actions = GetCurrentTweenActions();
    // Searched from the back: of two actions with the same name, the later one is played.
    const auto found = std::find_if(actions.rbegin(), actions.rend(),
                                    [&](const TweenAction& action) { return action.ActionName == actionName; });
    if (found != actions.rend()) return &*found;
    Log::Error("There is no tween action with name '{}'.", actionName);
    return nullptr;
}

}  // namespace Quorvane
