#pragma once

#include "core/components/BaseObj.h"

namespace Quorvane {

class Ship;

/// The free camera of a player whose ship has sunk. It stays over the map, in a band above the sea or the land.
class ObservingCamera final : public BaseObj {
public:
    // Set by the template. Pitch grows downward.
    float upperVerAngle = 0, bottomVerAngle = 0;
    float movSpeed = 0;
    float minHeight = 0, maxHeight = 0;

    /// Takes the scene camera over from that pose, and holds it there until the player moves it.
    void Init(Vec3 pos, Quat rot);
    void Deinit() { Disable(); }
    /// Cuts to within sight of the nearest ship afloat and looks at her, so that watching begins with the fight in
    /// view and not over the empty water where the player's ship went down. Nothing when no ship is afloat.
    void FaceTheFight();
    /// The ship afloat nearest the middle of the view, if one lies close enough to it: her labels name her.
    Ship* Watched() const;
    /// As it was found in this frame.
    const Ship* WatchedShip() const { return _watched ? _watched.Get() : nullptr; }

    /// What the spectator sees of the fight, as found in this frame.
    struct Sight {
        /// A ship afloat shows in the view, and no land hides her.
        bool shipInView = false;
        bool anyAfloat = false;
        /// Of the nearest ship afloat: metres over the water, and degrees off the heading, positive to the right.
        float distance = 0;
        float bearing = 0;
        /// Land stands between her and the camera.
        bool hidden = false;
    };
    const Sight& LookOut() const { return _sight; }

private:
    void OnSpawn() override;
    void OnFrame() override;
    void Rotate(Vec2 rot);
    void Move(Vec3 mov);
    /// Tells the labels which ship is watched, when that changes.
    void NameWatched();
    Sight Survey() const;
    /// Once a move has pressed it against the edge of the battle, it turns toward the nearest ship afloat until she
    /// lies ahead or the player turns it.
    void TurnHome();
    /// The height of the highest land or trees beneath `at` or within reach of it on the way it goes, and 0 where
    /// there is only sea.
    float LandAround(Vec3 at, Vec3 heading) const;

    Ref<Node> _camSlot;
    Vec3 _desiredPos;
    float _manipulatedY = 0;
    float _orbitX = 0, _orbitY = 0;
    /// Of the water or land last found below.
    float _surfaceHeight = 0;
    Ref<Ship> _watched;
    Sight _sight;
    bool _homing = false;
    /// Until the player turns or flies it, or asks to watch the fight, it keeps the view over her wreck that it was
    /// handed: its range of tilt would tip that view up toward the land beyond her, and its band lift it off her where
    /// a shore lies near.
    bool _holding = false;
};

}  // namespace Quorvane
