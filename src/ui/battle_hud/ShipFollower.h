#pragma once

#include "battle/BattleMessages.h"
#include "core/components/BaseUI.h"
#include "core/events/Messages.h"
#include "core/events/Messenger.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// A widget that hangs above another player's ship. Showing and hiding switch only its `box`, so that it goes on
/// following a ship that is behind the camera.
class ShipFollower : public BaseUI {
public:
    /// Seconds between two slow updates.
    static constexpr float InternalUpdate = 1.0f / 3;

    // Set by the layout.
    Ref<Node> box;
    Ref<CanvasGroup> canvasGroup;

    /// Returns it to its pool.
    void Deinit() { Despawn(); }

    /// Whether the ship was in front of the camera in the last frame.
    bool Draw() const { return _draw; }
    float Alpha() const { return canvasGroup->alpha; }
    void SetAlpha(float alpha) { canvasGroup->alpha = alpha; }

    const Ship* FollowedShip() const { return _ship.Get(); }

protected:
    /// It appears with the next frame, and has its first slow update a third of a second later.
    void Follow(Ship& ship);
    /// Hears a message of the bus until it goes back to its pool.
    template <class Follower, class Message>
    void Listen(void (Follower::*handler)(const Message&)) {
        Messenger::Common().Subscribe<Message>(_use, std::bind_front(handler, static_cast<Follower*>(this)));
    }
    /// Lets the camera enlarge it and bring it to the front.
    void ObeyTargetMarking();
    /// Null unless it follows a ship that is afloat.
    Ship* LivingShip() const;
    bool IsAimedAt() const;
    /// From the player's ship, or from the camera while she is sunk. In metres.
    float Distance() const;
    static std::string DistanceText(float metres);

    void ShowImpl() override { box->SetActive(true); }
    void HideImpl() override { box->SetActive(false); }
    void OnLateFrame() override;
    virtual void SlowUpdate() = 0;

    Ref<Ship> _ship;
    Lifetime _use;  // From `Follow` to the return to the pool.

private:
    void OnDespawn() override;
    void OnScaleChange(const ShipIndicatorScaleMessage& message);
    void OnSiblingOrder(const ShipIndicatorSetSiblingMessage& message);
    Vec3 AnchorPosition() const;

    double _nextInternalUpdate = 0;
    bool _draw = true;
};

}  // namespace Quorvane
