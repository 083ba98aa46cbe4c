/*
 * Connects the generated 3D content to the engine and to the view registry. One function registers
 * ships, effects, maps and pictures with the engine; the other fills a ViewData with the templates
 * that battle views use.
 */
#include "content/ViewAssets.h"

#include "content/effects/Effects.h"
#include "content/heraldry/Heraldry.h"
#include "content/maps/Maps.h"
#include "content/ships/ShipModel.h"
#include "content/ships/ShipViews.h"
#include "presentation/views/ViewData.h"

namespace Quorvane {

void RegisterWorld(Engine& engine) {
    RegisterShipViews(engine.GetTemplates());
    RegisterEffectTemplates(engine.GetTemplates());
    RegisterPort(engine.GetTemplates());
    RegisterBattleMaps(engine);
    RegisterShipIcons(engine);
    engine.Get<Heraldry>().RegisterSprites();
}

void FillViewAssets(ViewData& viewData) {
    using Contracts::CannonballType;
    viewData.guns = GunViews();
    viewData.ballNormal = BallViewTemplate(CannonballType::Normal);
    viewData.ballChain = BallViewTemplate(CannonballType::Chain);
    viewData.ballBomb = BallViewTemplate(CannonballType::Bomb);
    viewData.ballSupport = BallViewTemplate(CannonballType::Support);
    viewData.effects = MakeBattleEffects();
    for (FlagType flag : EnumValues<FlagType>()) {
        // MaxFlag gets no picture. Flags are appended while the fields above are overwritten, so
        // filling the same registry twice would list each flag twice.
        if (flag != FlagType::MaxFlag) viewData.flagsViewDatas.push_back({flag, Sprite{FlagSpriteName(flag)}});
    }
}

}  // namespace Quorvane
