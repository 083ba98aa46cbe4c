#pragma once

#include "core/components/BaseUI.h"
#include "core/localization/LocText.h"

namespace Quorvane {

/// Counts the seconds while a battle loads, and then until it starts. Either count hides one second after showing 0; a
/// start count that follows a load count takes its place without hiding the box.
class UIStatus : public BaseUI {
public:
    // Set by the layout. Each text has one place, for the seconds.
    Ref<Node> background;
    Ref<Node> boxLoad, boxStart;
    Ref<LocText> textLoad, textStart;

    void BattleLoad(int loadTime) { CountDown(textLoad, loadTime); }
    void BattleStart(int startTime) { CountDown(textStart, startTime); }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void CountDown(Ref<LocText> text, int seconds);
    void ShowSeconds(int seconds);

    Ref<LocText> _counting;
    int _seconds = 0;
};

void Lay(UIStatus& status, Node& root);

}  // namespace Quorvane
