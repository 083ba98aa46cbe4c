#pragma once

#include "base/DateTime.h"
#include "core/Game.h"
#include "platform/widgets/Text.h"

namespace Quorvane {

/// Counts down in hours, minutes and seconds, while it is shown. Whole days are left out.
class UITimer : public Component {
public:
    Ref<Text> timerText;  // Set by the layout.

    void Init(TimeSpan time);
    void Stop() { _timerCoroutine.Stop(); }

private:
    Routine CountDown(TimeSpan leftTime);
    void ShowTime(TimeSpan time);

    RoutineHandle _timerCoroutine;
};

}  // namespace Quorvane
