#pragma once

#include <optional>

#include "base/LogFeed.h"
#include "core/components/BaseUI.h"
#include "core/resources/Assets.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/widgets/Tapper.h"

namespace Quorvane {

/// Shows the frame rate once `Init` is called.
class UIFps : public BaseUIBehaviour {
public:
    // Set by the layout.
    Ref<Text> textFps;
    float fpsPeriod = 0.5f;

    void Init();

protected:
    void OnFrame() override;

private:
    int _frames = 0;
    double _nextTime = 0;
};

/// Shows the log on the screen once `Init` is called. An error opens it.
class UILog : public BaseUIBehaviour {
public:
    // Set by the layout.
    Ref<Node> box;
    Ref<Node> container;
    /// One line: a template with a `Text`.
    ObjectTemplate item;
    Ref<Tapper> tap;

    void Init();
    void Show() { Set(true); }
    void Hide() { Set(false); }
    void Toggle() { Set(!_state); }
    void Set(bool val);

protected:
    void OnFrame() override;

private:
    void AddLine(const Log::Feed::Line& line);

    std::optional<Log::Feed> _feed;
    Subscription _taps;
    bool _state = false;
};

/// The developers' panel. It hides itself, and its buttons are not bound.
class UICheats : public BaseUI {
public:
    // Set by the layout.
    Ref<Button> addSilver, addGold, addPoint, addWoods, premium, allShips, reset, test, result, restartTutor;

protected:
    void OnCreate() override { Disable(); }
};

void Lay(UIFps& counter, Node& root);
void Lay(UILog& log, Node& root);
void Lay(UICheats& panel, Node& root);

}  // namespace Quorvane
