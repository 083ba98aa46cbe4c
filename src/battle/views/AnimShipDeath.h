#pragma once

#include "core/components/BaseObj.h"
#include "presentation/views/BaseEffect.h"

namespace Platform {
class Timeline;
}

namespace Quorvane {

class Ship;

/// Sinks a destroyed ship: borrows its view, and gives it back hidden once the wreck is under.
class AnimShipDeath : public BaseObj {
public:
    // Set by the template.
    Ref<Timeline> anim;
    /// What the animation moves.
    Ref<Node> anchor;
    /// Seconds until the player's own sinking counts as over. The animation must last longer.
    float sinkTime = 20;

    static Event<>& AnimationStart();
    /// Raised for the player's own ship only. Its handlers are dropped after each raise.
    static Event<>& AnimationEnd();

    AnimShipDeath& Init(Vec3 pos, Quat rot, Ship& ship);
    /// Puts it away if it runs. Answers null, for the field that held it.
    std::nullptr_t Deinit();
    void OnMatchClosing() { Deinit(); }
    bool IsSinking(const Ship& ship) const { return _inited && _ship == &ship; }

protected:
    void OnSpawn() override;
    void OnDespawn() override;

private:
    void OnAnimEnd() { Deinit(); }
    void OnSinkTimeout();
    void StartSpectating();

    bool _inited = false;
    Ref<Ship> _ship;
    PlayingEffect _effect;
};

}  // namespace Quorvane
