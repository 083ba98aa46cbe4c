#pragma once

#include <vector>

#include "battle_rules/contracts/Enums.h"
#include "core/components/BaseBehaviour.h"
#include "presentation/views/IShipSails.h"
#include "presentation/views/Skins.h"

namespace Quorvane {

class ShipViewData;

/// A ship's model in the port, and on offer before a battle.
class ShipMenuView : public BaseBehaviour {
public:
    // Set by the template.
    Ref<Node> lods, guns, hulls;
    Ref<Node> sails, flags;
    Ref<Node> foam;
    bool sailsAreFromDifferentClasses = false;
    /// The nearest that the camera may come.
    float camFrontDist = 40;
    float shipHeightMax = 35;
    /// Where the model stands under its parent.
    Vec3 pivotOffset{0, 0, -3.5f};

    /// Called by `ShipViewData::SpawnMenu`.
    ShipMenuView& InitInternal(std::string name, ShipViewData& viewData);
    /// Lends the foam to a node that does not rock with the ship.
    ShipMenuView& SetFoamParent(Node& foamParent);
    /// Destroys the view. Answers null, for the field that held it.
    std::nullptr_t Deinit();

    void SetSailsSkin(SailsSkinType skin, Contracts::ShipCategory shipCategory);
    void SetFlag(FlagType flag);

private:
    void OnCreate() override;

    ShipViewData* _shipViewData = nullptr;
    std::vector<SailsPureRenderer> _sailsRenderers;
    std::vector<Ref<SkinnedMeshRenderer>> _flagsRenderers;
};

}  // namespace Quorvane
