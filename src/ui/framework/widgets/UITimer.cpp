/*
 * Writes the time left to a text and lowers it once a second until it runs out.
 */
#include "ui/framework/widgets/UITimer.h"

#include "base/Format.h"
#include "core/util/Utils.h"

namespace Quorvane {

void UITimer::Init(TimeSpan time) {
    ShowTime(time);
    // Without this, a second Init would leave two countdowns writing to one text.
    Stop();
    _timerCoroutine = StartRoutine(CountDown(time));
}

Routine UITimer::CountDown(TimeSpan leftTime) {
    while (leftTime > TimeSpan{}) {
        co_await Wait::Seconds(1);
        leftTime -= TimeSpan::FromSeconds(1);
        ShowTime(leftTime);
    }
}

void UITimer::ShowTime(TimeSpan time) {
    timerText->SetText(Utils::ClockTimeStr(time));
}

}  // namespace Quorvane
