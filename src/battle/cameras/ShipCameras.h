#pragma once

#include "battle/cameras/ShipCameraTarget.h"
#include "core/GameEnums.h"
#include "core/components/BaseBehaviour.h"

namespace Quorvane {

class ShipCamera;
struct SwitchCameraMessage;

struct ShipCameraData {
    ShipCameraType type = ShipCameraType::None;
    Ref<ShipCamera> camera;
};

/// The battle cameras. Drives the one that the player has chosen, and switches on a `SwitchCameraMessage`.
class ShipCameras final : public BaseBehaviour {
public:
    /// Set by the template: one of each type, in the order of cycling.
    std::vector<ShipCameraData> cameras;

    /// For each battle, and its end.
    void Init();
    void Deinit();
    /// For each spawn of the local player's ship.
    void InitCam(const ShipCameraTarget& shipTarget);

    /// Null before `Init`.
    ShipCamera* CurrentShipCamera() const { return _currentCamera.camera.Get(); }
    ShipCameraType CurrentCameraType() const { return _currentCamera.type; }
    ShipCameraType GetRandomType() const;

private:
    void OnFrame() override;
    void SwitchCamera(const SwitchCameraMessage& message);
    const ShipCameraData* Find(ShipCameraType type) const;
    const ShipCameraData* GetNextCamera(ShipCameraType type) const;
    void UpdateCurrentCamera(const ShipCameraData& entry);
    void SetupCam();
    void SetCameraFromSettings();
    void DisableAllCameras();

    ShipCameraData _currentCamera;
};

}  // namespace Quorvane
