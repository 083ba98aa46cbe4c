#pragma once

#include "battle/IBattleSystem.h"
#include "core/CoreServices.h"

namespace Quorvane {

class DamagePresenter;
class TutorRaycaster;

/// What a battle adds to its map: the cameras, the wind, the damage numbers and the tutorial's line of sight.
/// The match makes it from the template that `CoreServices::BattleSystemPath` names.
class BattleSystem final : public IBattleSystem {
public:
    // Set by the template.
    Ref<DamagePresenter> damagePresenter;
    Ref<ShipCameras> camera;
    Ref<Quorvane::TutorRaycaster> tutorRaycaster;
    Ref<Quorvane::WindController> windController;

    ShipCameras& Camera() const override { return *camera; }
    Quorvane::TutorRaycaster& TutorRaycaster() const { return *tutorRaycaster; }
    Quorvane::WindController& WindController() const override { return *windController; }
    void SetTutorRaycasterActive(bool active) override;

    void Init() override;
    void OnBattleEnd() override;
};

void Lay(BattleSystem& system, Node& root);

}  // namespace Quorvane
