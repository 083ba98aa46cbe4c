#include "content/Content.h"

#include "content/ViewDataTemplate.h"
#include "platform/render/Camera.h"
#include "presentation/cameras/MapMenu.h"
#include "presentation/cameras/SceneCamera.h"
#include "services/ads/AdPlacard.h"
#include "ships/ShipTemplates.h"
#include "ui/UITemplates.h"

namespace Quorvane {

void RegisterContent(Engine& engine) {
    Templates& templates = engine.GetTemplates();
    RegisterUITemplates(templates);
    RegisterShipTemplates(templates);
    templates.Add<AdPlacard>(Lay);
    templates.Add<ViewData>(Lay);

    // TODO: the real camera and RegisterWorld(engine) take the place of these two.
    templates.Add<SceneCamera>([](SceneCamera&, Node& root) { root.Add<Camera>(); });
    templates.Add("Map_Bay_001",
                  [](Node& scene) { scene.AddChild("Map").Add<MapMenu>().camSlot = scene.AddChild("CamSlot"); });
}

}  // namespace Quorvane
