#pragma once

#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

/// What lies round the score table during a battle: the player's own figures, and the ways to close it.
class UITableBattle : public BaseUICloseable {
public:
    // Set by the layout.
    Ref<Button> close, stats;
    Ref<Text> kills, damage;

    void SetKillsDamage(int killCount, int damageDone);

protected:
    void OnSpawn() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;
    void HandleHardwareBackButton(FlagEventArgs& press) override;

private:
    void SetStatistics();

    std::int64_t _shownInFrame = 0;
};

void Lay(UITableBattle& window, Node& root);

}  // namespace Quorvane
