/*
 * Turns the shipyard's last queue response into a status line and a badge. TakeResponse reduces
 * the response to a few stored figures, and UpdateStatus picks the text from them together with
 * the current time. Responses, the refresh loop and Init all end in UpdateStatus, so the countdown
 * moves on even when no new response comes. The finish time is an estimate worked out here by
 * SolveQueues.
 */
#include "ui/port/UIMainMenuShipBuildingWidget.h"

#include <algorithm>

#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "backend/BackendServices.h"
#include "base/Format.h"
#include "core/boot/Boot.h"
#include "core/localization/Localization.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/widgets/SetVisible.h"
#include "ui/shipyard/NewUIShipYard.h"

namespace Quorvane {

using Rest::QueueOperationState;

namespace {

constexpr float RefreshSeconds = 5;

// A pending job takes its full configured delay, looked up by config id among the first shipyard's
// woods. Jobs in other states use the response's own estimate. A missing estimate, shipyard or
// matching wood counts as zero time.
TimeSpan TimeLeftOf(const Rest::OperationState& operation) {
    if (operation.State != QueueOperationState::Pending) return operation.Estimated.value_or(TimeSpan{});
    const auto& shipyards = BackendServices::CommonData().Shipyard;
    if (shipyards.empty()) return {};
    for (const auto& wood : shipyards.front().Woods) {
        if (wood && wood->Id == operation.ConfigId) return wood->DelayTime;
    }
    return {};
}

}  // namespace

void UIMainMenuShipBuildingWidget::OnStart() {
    UIServices::UIManager().Bind(shipyardButton, UIEnums::UIMainMenu_ShipYard,
                                 [] { UIServices::UI().ShowNewShipYard(); });
}

void UIMainMenuShipBuildingWidget::OnDestroy() {
    UIServices::UIManager().UnBind(UIEnums::UIMainMenu_ShipYard, 0);
    // Boot may already be gone at teardown, so the subscription is removed only while it exists.
    if (Boot::Exists()) Boot::Localization().OnChanged.RemoveAll(*this);
}

void UIMainMenuShipBuildingWidget::OnEnable() {
    // Stopping the earlier handle first keeps a single loop running however often the widget is
    // enabled.
    _refresh.Stop();
    _refresh = StartRoutine(Refreshing());
}

Routine UIMainMenuShipBuildingWidget::Refreshing() {
    while (true) {
        // The wait comes first, so enabling alone redraws nothing until the interval has passed.
        co_await Wait::Seconds(RefreshSeconds);
        UpdateStatus();
    }
}

void UIMainMenuShipBuildingWidget::Init() {
    Boot::Localization().OnChanged.Add(*this, [this] { UpdateLocalization(); });
    UIServices::UI().NewUiShipYard->LastResponseUpdated.Add(*this, [this] { UpdateFromLastResponse(); });
    // The texts must be cached before the first UpdateStatus, which formats with them.
    UpdateLocalization();
    UpdateStatus();
}

// Only refills the cached texts; a new language reaches the line at the next UpdateStatus.
void UIMainMenuShipBuildingWidget::UpdateLocalization() {
    locReady = Loc(READY);
    locPartsReady = Loc(PARTS_READY);
    locInProgress = Loc(IN_PROGRESS);
    locNotAvailable = Loc(NOT_AVAILABLE);
    locShortHour = Loc("time_hour_reduction");
    locShortMinute = Loc("time_min_reduction");
}

void UIMainMenuShipBuildingWidget::UpdateFromLastResponse() {
    if (const auto& response = UIServices::UI().NewUiShipYard->LastResponse()) TakeResponse(*response);
    UpdateStatus();
}

void UIMainMenuShipBuildingWidget::TakeResponse(const Rest::QueueResponse& response) {
    noOps = response.Operations.empty();
    completedOps = static_cast<int>(
        std::ranges::count(response.Operations, QueueOperationState::Complete, &Rest::OperationState::State));
    // The list is rebuilt for each response, otherwise jobs from the previous one would be counted
    // again in the estimate.
    progressOps.clear();
    for (const auto& operation : response.Operations) {
        const auto state = operation.State;
        if (state == QueueOperationState::InProgress || state == QueueOperationState::Pending ||
            state == QueueOperationState::FromEndedSlot) {
            progressOps.push_back(operation);
        }
    }
    // Stored as a point in time rather than a duration, so UpdateStatus can subtract the current
    // time on each redraw and count down.
    estimatedCompleteDateTime =
        BackendServices::PlayerData().Now() + SolveQueues(progressOps, response.ProcessQueueLimit);
}

TimeSpan UIMainMenuShipBuildingWidget::SolveQueues(const std::vector<Rest::OperationState>& progressOps, int lines) {
    std::vector<TimeSpan> times;
    for (const auto& operation : progressOps) times.push_back(TimeLeftOf(operation));
    // Longest first, so the shortest job can be popped cheaply from the back.
    std::ranges::sort(times, std::greater{});
    // At least one line is kept even for a limit of zero, because taking the maximum of an empty
    // range is undefined. With jobs of 1, 2 and 3 hours on two lines, the totals go from 0,0 to
    // 0,1, then 2,1, then 2,4, and the answer is 4 hours.
    std::vector<TimeSpan> totals(std::max(lines, 1));
    while (!times.empty()) {
        const TimeSpan shortest = times.back();
        times.pop_back();
        // Of lines equally idle, the last one takes the job.
        auto least = totals.begin();
        for (auto line = totals.begin(); line != totals.end(); ++line) {
            if (*line <= *least) least = line;
        }
        *least += shortest;
    }
    return std::ranges::max(totals);
}

void UIMainMenuShipBuildingWidget::UpdateStatus() {
    NewUIShipYard* shipyard = UIServices::UI().NewUiShipYard.Get();
    if (!shipyard) return;
    // Nothing can be said before the first response, so one is requested and this method runs
    // again from the callback.
    if (!shipyard->LastResponse()) return shipyard->Sync([this] { UpdateStatus(); });
    const auto show = [this](const std::string& status, bool badge, const std::string& badgeText) {
        statusText->SetText(status);
        SetVisible(notifier, badge);
        notifierText->SetText(badgeText);
    };
    const TimeSpan left = estimatedCompleteDateTime - BackendServices::PlayerData().Now();
    // The order of the cases sets their priority: two complete jobs beside one in progress show as
    // two parts ready, not as a countdown. An empty queue with no ship lacking falls through to
    // the last case.
    if (BackendEx::AnyShipLacking() && noOps) {
        show(locReady, true, "!");
    } else if (completedOps > 0) {
        show(Format(locPartsReady, completedOps), true, std::to_string(completedOps));
    } else if (!progressOps.empty() && left.ticks > 0) {
        const int hours = static_cast<int>(left.TotalHours());
        // Shows at least one minute, so 45 seconds left reads as 0 hours and 1 minute.
        const int minutes = std::max(left.Minutes(), 1);
        show(Format(locInProgress, Format("{0}{1}:{2}{3}", hours, locShortHour, minutes, locShortMinute)), false, {});
    } else if (!progressOps.empty()) {
        Log::Warning("Estimated shipyard operations remaining time is {}, need to sync data now!", left.ToString());
        // The estimate has run out while jobs are still listed, so fresh data is requested and the
        // line keeps its earlier text for this pass.
        shipyard->Sync();
    } else {
        show(locNotAvailable, true, "!");
    }
}

}  // namespace Quorvane
