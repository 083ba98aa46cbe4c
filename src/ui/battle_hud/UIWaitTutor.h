#pragma once

#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

/// The wait for a battle: a piece of advice, and the seconds left while the room gathers its players.
class UIWaitTutor : public BaseUICloseable {
public:
    // Set by the layout.
    /// One of them is shown, at random.
    std::vector<Ref<Node>> panels;
    Ref<Node> room;
    Ref<Node> timeOriginal, timeLoading;
    Ref<Text> time;
    Ref<Image> waitBar;
    /// Of the bar's texture, in its widths a second.
    float moveSpeed = 0.15f;
    Ref<Button> cancel, feedbackButton;

    void BattleGather(int seconds);

protected:
    void OnSpawn() override;
    void OnShow() override;
    void OnHide() override;
    void OnDespawn() override { OnHide(); }
    void OnFrame() override;
    void HandleHardwareBackButton(FlagEventArgs& press) override;

private:
    void ShowSeconds(int seconds);
    void Cancel();

    int _secondsToTick = 0;
};

void Lay(UIWaitTutor& screen, Node& root);

}  // namespace Quorvane
