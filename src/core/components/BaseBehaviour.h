#pragma once

#include "core/Game.h"

namespace Quorvane {

/// The base of the game's components: one that switches its whole node, and tells when it has closed.
class BaseBehaviour : public Component {
public:
    /// The component has stopped being active, for whatever reason.
    Event<> Closed;

    /// The node's own active flag.
    bool IsEnabled() const { return GetNode().IsActive(); }
    void SetEnabled(bool enabled) { GetNode().SetActive(enabled); }
    virtual void Enable() { SetEnabled(true); }
    virtual void Disable() { SetEnabled(false); }

    void SetScale(float scale) { GetNode().SetLocalScale(Vec3(scale)); }
    void SetScaleX(float scale) { SetScaleAlong(0, scale); }
    void SetScaleY(float scale) { SetScaleAlong(1, scale); }
    void SetScaleZ(float scale) { SetScaleAlong(2, scale); }

protected:
    /// An override must call this one, or `Closed` stays silent.
    void OnDisable() override;

private:
    void SetScaleAlong(int axis, float scale);
};

}  // namespace Quorvane
