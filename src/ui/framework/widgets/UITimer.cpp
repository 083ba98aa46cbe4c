#include "ui/framework/widgets/UITimer.h"

#include "base/Format.h"

namespace Quorvane {

void UITimer::Init(TimeSpan time) {
    ShowTime(time);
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
    time = std::max(time, TimeSpan{});
    timerText->SetText(Format("{0:D2}:{1:D2}:{2:D2}", time.Hours(), time.Minutes(), time.Seconds()));
}

}  // namespace Quorvane
