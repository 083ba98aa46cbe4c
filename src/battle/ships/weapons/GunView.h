#pragma once

#include <optional>

#include "battle/ships/weapons/GunInfo.h"
#include "core/components/BaseBehaviour.h"

namespace Platform {
class MeshRenderer;
}

namespace Quorvane {

/// One gun on its anchor: where shots start from, which way they go, and the source of their sound.
class GunView : public BaseBehaviour {
public:
    // Set by the template. Without a mesh, the first one below is taken.
    Ref<MeshRenderer> gunMesh;
    bool enableGunMesh = false;

    /// `player` may be null.
    GunView& Init(const GunInfo& info, Player* player);
    /// Returns the gun to its pool; harmless when it is there already.
    void Deinit();

    /// The gun's place in its weapon's list, by which a shot names it to the other clients.
    int GlobalIndex() const { return _globalIndex; }
    void SetGlobalIndex(int index) { _globalIndex = index; }

    int Index() const { return _info.value().index; }
    int Caliber() const { return _info.value().caliber; }
    Broadside Sector() const { return _info.value().sector; }
    GunType Type() const { return _info.value().type; }
    GunSubType SubType() const { return _info.value().subtype; }

private:
    void SetUpSound(Player* player);
    void CopyShipModelSwitch(const Ship& ship);

    std::optional<GunInfo> _info;
    int _globalIndex = 0;
};

}  // namespace Quorvane
