#include "content/Content.h"

#include "content/ViewAssets.h"
#include "content/ViewDataTemplate.h"
#include "platform/render/Camera.h"
#include "presentation/cameras/SceneCamera.h"
#include "services/ads/AdPlacard.h"
#include "ships/ShipTemplates.h"
#include "ui/UITemplates.h"

namespace Quorvane {

void RegisterContent(Engine& engine) {
    Templates& templates = engine.GetTemplates();
    RegisterUITemplates(templates);
    RegisterWorld(engine);
    RegisterShipTemplates(templates);
    templates.Add<AdPlacard>(Lay);
    templates.Add<ViewData>(Lay);

    // TODO: the real camera takes the place of this one.
    templates.Add<SceneCamera>([](SceneCamera&, Node& root) { root.Add<Camera>(); });
}

}  // namespace Quorvane
