#include "presentation/cameras/CameraTemplates.h"

#include "core/Layers.h"
#include "presentation/cameras/MenuCamera.h"
#include "presentation/cameras/SceneCamera.h"

namespace Quorvane {
namespace {

constexpr LayerMask Land = LayerBit(Layers::Ground);

void Lay(SceneCamera& camera, Node& root) {
    root.Add<Camera>();
    // In the workshop the view stands this far back from the port camera, so that a whole ship fits beside its panels.
    camera.startRigPosition = {0, 0, -30};
}

void Lay(MenuCamera& camera, Node& root) {
    camera.pivot = root.AddChild("Pivot");
    camera.camSlot = camera.pivot->AddChild("CamSlot");
    camera.startVertical = -5;
    camera.startCamDistantPercentage = 0.36f;
    camera.zoomSpeed = 0.004f;
    camera.portScreenHeightCoeff = {{0, 0.2f}, {1, 0.35f}};
    camera.layersToCollide = Land;
}

}  // namespace

void RegisterCameraTemplates(Templates& templates) {
    templates.Add<SceneCamera>(Lay);
    templates.Add<MenuCamera>(Lay);
}

}  // namespace Quorvane
