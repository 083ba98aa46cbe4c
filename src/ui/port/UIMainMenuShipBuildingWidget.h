#pragma once

#include <vector>

#include "base/DateTime.h"
#include "core/Game.h"
#include "core/ModelNames.h"
#include "model/rest/RestContracts.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// One line on the main menu about the shipyard's queue: ready to build, parts ready, how long the work will take,
/// or nothing to do. Its figures change with each queue state; the line is redrawn every five seconds.
class UIMainMenuShipBuildingWidget : public Component {
public:
    static constexpr char READY[] = "main_menu_ship_building_ready";
    static constexpr char PARTS_READY[] = "main_menu_ship_building_parts_ready";
    static constexpr char IN_PROGRESS[] = "main_menu_ship_building_in_progress";
    static constexpr char NOT_AVAILABLE[] = "main_menu_ship_building_not_available";

    // Set by the layout.
    Ref<Text> statusText, notifierText;
    Ref<Image> notifier;
    Ref<Button> shipyardButton;

    /// Once the shipyard screen exists: follows its queue states and the language.
    void Init();
    void UpdateStatus();
    void UpdateFromLastResponse();
    /// Takes a queue state's figures: what `UpdateFromLastResponse` does with the shipyard's last one.
    void TakeResponse(const Rest::QueueResponse& response);
    void UpdateLocalization();
    /// Spreads the jobs' times over the production lines, the shortest first onto the least busy line; answers
    /// when the busiest line is free.
    static TimeSpan SolveQueues(const std::vector<Rest::OperationState>& progressOps, int lines);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Routine Refreshing();

    std::string locReady, locPartsReady, locInProgress, locNotAvailable, locShortHour, locShortMinute;
    DateTime estimatedCompleteDateTime;
    bool noOps = true;
    int completedOps = 0;
    std::vector<Rest::OperationState> progressOps;
    RoutineHandle _refresh;
};

}  // namespace Quorvane
