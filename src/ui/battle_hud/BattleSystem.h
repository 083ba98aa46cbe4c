#pragma once

#include "battle/WindController.h"
#include "presentation/cameras/ShipCameras.h"

namespace Quorvane {

// TODO: a shell.
class BattleSystem : public Component {
public:
    Ref<ShipCameras> camera;
    Ref<Component> tutorRaycaster;
    Ref<Quorvane::WindController> windController;
    ShipCameras& Camera() const { return *camera; }
    Quorvane::WindController& WindController() const { return *windController; }
    void Init() {
        camera->Init();
        windController->Init();
    }
    void OnBattleEnd() {
        camera->Deinit();
        windController->DeInit();
    }
};

}  // namespace Quorvane
