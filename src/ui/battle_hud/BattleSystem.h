#pragma once

#include "core/Game.h"

namespace Quorvane {

class DamagePresenter;
class ShipCameras;
class TutorRaycaster;
class WindController;

/// What a battle adds to its map: the cameras, the wind, the damage numbers and the tutorial's line of sight.
/// The match makes it from the template that `App::BattleSystemPath` names.
class BattleSystem : public Component {
public:
    // Set by the template.
    Ref<DamagePresenter> damagePresenter;
    Ref<ShipCameras> camera;
    Ref<Quorvane::TutorRaycaster> tutorRaycaster;
    Ref<Quorvane::WindController> windController;

    ShipCameras& Camera() const { return *camera; }
    Quorvane::TutorRaycaster& TutorRaycaster() const { return *tutorRaycaster; }
    Quorvane::WindController& WindController() const { return *windController; }

    void Init();
    void OnBattleEnd();
};

void Lay(BattleSystem& system, Node& root);

}  // namespace Quorvane
