/*
 * Checks how the widget estimates the time until all building jobs are done, by calling its static
 * solver with made-up jobs and a number of lines.
 */
#include <gtest/gtest.h>

#include "ui/port/UIMainMenuShipBuildingWidget.h"

using namespace Quorvane;
using Rest::QueueOperationState;

namespace {

Rest::OperationState Job(double hours, QueueOperationState state = QueueOperationState::InProgress) {
    Rest::OperationState job;
    job.State = state;
    job.Estimated = TimeSpan::FromHours(hours);
    return job;
}

TEST(ShipBuildingWidget, SpreadsTheJobsOverTheLinesShortestFirst) {
    // The next shortest job goes to the line that is free first. Longest first would finish the
    // first case in 3 hours, with 3 on one line and 2 + 1 on the other, so the expected 4 pins the
    // order.
    const struct {
        std::vector<double> hours;
        int lines;
        double expected;
    } cases[] = {
        {{3, 1, 2}, 2, 4},  // 1 h + 3 h on one line, 2 h on the other.
        {{3, 1, 2}, 1, 6},
        {{3, 1, 2}, 3, 3},
        {{}, 2, 0},
    };
    for (const auto& [hours, lines, expected] : cases) {
        std::vector<Rest::OperationState> jobs;
        for (const double h : hours) jobs.push_back(Job(h));
        EXPECT_EQ(UIMainMenuShipBuildingWidget::SolveQueues(jobs, lines), TimeSpan::FromHours(expected));
    }
}

TEST(ShipBuildingWidget, AJobWithoutAnEstimateCountsAsDone) {
    // Its estimate is never set, so it adds nothing to the line: 0 + 2 = 2 hours.
    Rest::OperationState unknown;
    unknown.State = QueueOperationState::FromEndedSlot;
    EXPECT_EQ(UIMainMenuShipBuildingWidget::SolveQueues({unknown, Job(2)}, 1), TimeSpan::FromHours(2));
}

}  // namespace
