/*
 * Fills the engine with the game's content in one call: templates for the interface, the world,
 * ships, battle and cameras, and the sound bank. Most steps need only the template registry, but
 * the world and the sounds use other parts of the engine too.
 */
#include "content/Content.h"

#include "battle/BattleTemplates.h"
#include "battle/cameras/BattleCameraTemplates.h"
#include "battle/ships/ShipTemplates.h"
#include "content/ViewAssets.h"
#include "content/ViewDataTemplate.h"
#include "content/sounds/Sounds.h"
#include "platform/audio/AudioEngine.h"
#include "presentation/cameras/CameraTemplates.h"
#include "ui/UITemplates.h"
#include "ui/framework/windows/AdPlacardLayout.h"

namespace Quorvane {

void RegisterContent(Engine& engine) {
    Templates& templates = engine.GetTemplates();
    RegisterUITemplates(templates);
    RegisterWorld(engine);
    // Unlike the templates around it, the bank is made and handed over right here.
    engine.Get<AudioEngine>().LoadBank(MakeSoundBank());
    RegisterShipTemplates(templates);
    RegisterBattleTemplates(templates);
    templates.Add<AdPlacard>(Lay);
    templates.Add<ViewData>(Lay);

    RegisterCameraTemplates(templates);
    RegisterBattleCameraTemplates(templates);
}

}  // namespace Quorvane
