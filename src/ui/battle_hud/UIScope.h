#pragma once

#include <vector>

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

class GunSquad;
class WeaponSector;

/// One squad's wedge of the scope, which fills while the squad reloads.
class UIScopeSquad : public BaseUI {
public:
    /// Degrees.
    static constexpr float DivAngle = 3;

    // Set by the layout. All three fill radially.
    Ref<Image> fill, div0, div1;
    Color ready{0, 1, 0}, fire{1, 0, 0}, load{1, 1, 0};

    int PreSpawn() const override { return 8; }
    UIScopeSquad& Init(GunSquad& squad, int index, int total);
    void UpdateSquad();

private:
    void OnDespawn() override { _squad = nullptr; }

    Ref<GunSquad> _squad;
    float _maxAmount = 1;
};

/// The ring around the sight: one wedge for each gun squad of the sector that the player aims with.
class UIScope : public BaseUI {
public:
    Ref<Node> sectors;  // Set by the layout.

    /// Null shows nothing.
    void UpdateScope(WeaponSector* ws);
    /// In window pixels.
    void MoveTo(Vec2 position) { RectTransform::Of(*sectors).SetScreenPosition(position); }

private:
    void OnSpawn() override;
    void OnDespawn() override;
    /// Sectors are pooled: the next ship may have the same one with other squads.
    void OnHide() override { SetSector(nullptr); }
    void SetSector(WeaponSector* ws);
    UIScopeSquad& SpawnSquad(GunSquad& squad, int index, int total);

    std::vector<Ref<UIScopeSquad>> _squads;
    Ref<WeaponSector> _sector;
};

void Lay(UIScope& scope, Node& root);
void Lay(UIScopeSquad& wedge, Node& root);

}  // namespace Quorvane
