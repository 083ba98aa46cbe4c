#pragma once

#include "core/Game.h"
#include "platform/tween/Animator.h"

namespace Quorvane {

/// The rays behind a chest that is being opened, and the two flashes over it. The opening's animation drives it
/// through its events.
class BackFxChestAnim : public Component {
public:
    // Set by the layout.
    Ref<Animator> Back;
    Ref<Animator> flash1;
    Ref<Animator> flash2;
    float Delay = 0.15f;  // Seconds before the rays come up.

    /// Heard by every effect alive.
    static Event<>& FlashStartAnimEvent();
    static void FlashStartAnimEventCall() { FlashStartAnimEvent().Raise(); }

    void StartFase1();
    void StartFase2();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void FlashStart();

    std::string FlashID;
};

}  // namespace Quorvane
