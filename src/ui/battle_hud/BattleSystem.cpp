/*
 * Builds the parts a battle adds to its map, then starts and stops them. Lay must run before Init,
 * which uses the parts without null checks.
 */
#include "ui/battle_hud/BattleSystem.h"

#include "base/Log.h"
#include "battle/WindController.h"
#include "battle/WindSparksSpawner.h"
#include "battle/cameras/BattleCameraTemplates.h"
#include "battle/cameras/ShipCameras.h"
#include "battle/cameras/TutorRaycaster.h"
#include "ui/UIServices.h"
#include "ui/battle_hud/UIIndicators.h"
#include "ui/battle_hud/damage/DamagePresenter.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {

void BattleSystem::Init() {
    Log::Info("Init BattleSystem");
    damagePresenter->Init(UIServices::UI().Indicators->GetNode());
    camera->Init();
    // The raycaster takes the current ship camera, so the cameras have to be initialised first.
    tutorRaycaster->Init(camera->CurrentShipCamera());
    windController->Init();
}

void BattleSystem::SetTutorRaycasterActive(bool active) {
    // Unlike Init, this tolerates a missing raycaster, so it does nothing before Lay has run.
    if (tutorRaycaster) tutorRaycaster->GetNode().SetActive(active);
}

void BattleSystem::OnBattleEnd() {
    Log::Info("OnBattleEnd BattleSystem");
    damagePresenter->Deinit();
    camera->Deinit();
    windController->DeInit();
}

void Lay(BattleSystem& system, Node& root) {
    system.damagePresenter = root.AddChild("DamagePresenter").Add<DamagePresenter>();
    system.camera = AddShipCameras(root);
    system.windController = root.AddChild("Wind").Add<WindController>();
    system.windController->windSparksSpawner = std::make_shared<WindSparksSpawner>();
    system.tutorRaycaster = root.AddChild("TutorRaycaster").Add<TutorRaycaster>();
    // The raycaster starts switched off and waits for SetTutorRaycasterActive(true).
    system.tutorRaycaster->GetNode().SetActive(false);
}

}  // namespace Quorvane
