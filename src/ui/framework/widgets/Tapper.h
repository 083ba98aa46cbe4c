#pragma once

#include "core/Game.h"
#include "platform/widgets/Button.h"

namespace Quorvane {

/// A button that also tells of its press and its release. It is silent while it is not interactable.
class Tapper : public Button {
public:
    /// A tap raises `OnDown`, `OnUp`, the button's `Clicked` and then `OnClick`.
    Event<Tapper&> OnClick;
    Event<Tapper&> OnDown;
    Event<Tapper&> OnUp;

    bool IsDown() const { return _isDown; }

    void SetEnabled(bool enabled) { GetNode().SetActive(enabled); }
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    void SetScale(float scale) { GetNode().SetLocalScale(Vec3(scale)); }
    void SetScaleX(float scale) { SetScaleAlong(0, scale); }
    void SetScaleY(float scale) { SetScaleAlong(1, scale); }
    void SetScaleZ(float scale) { SetScaleAlong(2, scale); }
    /// Sets the anchored position and the size.
    void SetRect(float x, float y, float width, float height);
    void SetSize(float width, float height) { GetRect().SetSizeDelta({width, height}); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void SetScaleAlong(int axis, float scale);

    bool _isDown = false;
};

}  // namespace Quorvane
