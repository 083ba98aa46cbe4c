/*
 * Turns the camera's node pose and lens fields into a `View`, and projects world points through
 * it. The view and the pixel size are worked out again on every call, so a caller with many points
 * pays for both each time.
 */
#include "platform/render/Camera.h"

#include "platform/render/Display.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Engine.h"

namespace Platform {

Vec2 Camera::PixelSize() const {
    if (targetTexture) return Vec2(targetTexture->Width(), targetTexture->Height());
    return GetEngine().Get<Display>().Size();
}

View Camera::CurrentView() const {
    const Node& node = GetNode();
    if (orthographic) {
        return View::Orthographic(node.Position(), node.Rotation(), Vec2(Aspect(), 1) * orthographicSize, nearClip,
                                  farClip);
    }
    return View::Perspective(node.Position(), node.Rotation(), fieldOfView, Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const View view = CurrentView();
    const Vec4 clip = view.ViewProjection() * Vec4(world, 1);
    // In perspective, w is 0 for a point level with the camera. It is put at the centre, 0.5 after
    // the remap below, as there is nothing to divide by.
    const Vec2 onScreen = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
    return {onScreen * 0.5f + 0.5f, glm::dot(world - view.position, view.Forward())};
}

}  // namespace Platform
