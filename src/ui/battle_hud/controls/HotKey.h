#pragma once

#include "core/Game.h"
#include "platform/input/Key.h"
#include "platform/widgets/Selectable.h"

namespace Quorvane {

/// Lets a key work the control on its node, on the pointer's terms: the key does nothing while the control is hidden,
/// locked or covered by a window. Every `Pressed` is followed by a `Released`.
class HotKey : public Component {
public:
    // Set by the layout.
    Key key{};
    Ref<Selectable> control;

    Event<> Pressed;
    Event<> Released;

private:
    void OnFrame() override;
    void OnDisable() override { Release(); }
    bool CanReachControl() const;
    void Release();

    bool _isDown = false;
};

}  // namespace Quorvane
