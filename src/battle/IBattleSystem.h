#pragma once

#include "core/CoreServices.h"
#include "core/Game.h"

namespace Quorvane {

class ShipCameras;
class WindController;

/// What a battle adds to its map: the cameras, the wind, and what the layers above hang on them. The match makes it
/// from the template that `CoreServices::BattleSystemPath` names, at the loading of the map, and ends it with the
/// battle.
class IBattleSystem : public Component {
public:
    virtual ShipCameras& Camera() const = 0;
    virtual Quorvane::WindController& WindController() const = 0;
    /// Whether the tutorial may tell what the player is looking at.
    virtual void SetTutorRaycasterActive(bool active) = 0;

    virtual void Init() = 0;
    virtual void OnBattleEnd() = 0;
};

}  // namespace Quorvane
