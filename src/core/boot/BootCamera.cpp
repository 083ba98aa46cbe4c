/*
 * Moves the scene camera between the host's node and a node of a scene, resetting its field of
 * view after each move. The audio engine's registration is dropped before the reparenting and
 * renewed after it.
 */
#include "core/boot/Boot.h"
#include "platform/audio/AudioEngine.h"

namespace Quorvane {
namespace {

void MoveCamera(Node& camera, Node& parent, Keep keep) {
    auto& audio = Host().Get<AudioEngine>();
    audio.Unregister(camera);
    camera.SetParent(&parent, keep);
    audio.Register(camera, camera.Name());
}

}  // namespace

void Boot::PlaceCam(Node& parent) {
    Node& camera = SceneCamera().GetNode();
    MoveCamera(camera, parent, Keep::LocalPose);
    camera.SetLocalPosition({});
    camera.SetLocalRotation({});
    SceneCamera().ResetFov();
}

void Boot::ReturnCam() {
    if (!Instance().sceneCamera) return Log::Info("Boot: there is no scene camera to return");
    // Keeping the world pose leaves the camera where it was.
    MoveCamera(SceneCamera().GetNode(), Transform(), Keep::WorldPose);
    SceneCamera().ResetFov();
}

}  // namespace Quorvane
