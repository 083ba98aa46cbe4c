#pragma once

#include "core/Game.h"

namespace Quorvane {

class ShipWeaponMain;

// TODO: shells.
class ISectorViewController {
public:
    virtual ~ISectorViewController() = default;

    void InitController(ShipWeaponMain& weapon) { _inited = true; }
    void DeInit() { _inited = false; }
    bool Inited() const { return _inited; }
    void RefreshSectors() {}

private:
    bool _inited = false;
};

class SelfSectorViewController : public ISectorViewController {};
class EnemySectorViewController : public ISectorViewController {};

}  // namespace Quorvane
