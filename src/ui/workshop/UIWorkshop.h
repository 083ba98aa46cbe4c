#pragma once

#include "ui/framework/BaseUICloseable.h"
#include "ui/workshop/WorkshopTypes.h"

namespace Quorvane {

// TODO: a shell.
class UIWorkshop : public BaseUICloseable {
public:
    enum class WorkshopMode { None, Selection, CannonUpgrade, ShipUpgrade, Customisation };
    using Mode = WorkshopTab;

    void PlayCameraFlyAnimation() {}
    void SetWorkShopMode(WorkshopMode) {}
};

}  // namespace Quorvane
