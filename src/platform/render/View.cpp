/*
 * Builds left-handed projections with clip depth from -1 to 1, as OpenGL has it, and joins them
 * with the view's placement.
 */
#include "platform/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {

View View::Perspective(Vec3 position, Quat rotation, float fieldOfView, float aspect, float nearClip, float farClip) {
    return {position, rotation, glm::perspectiveLH_NO(fieldOfView * Math::Deg2Rad, aspect, nearClip, farClip)};
}

View View::Orthographic(Vec3 position, Quat rotation, Vec2 halfSize, float nearClip, float farClip) {
    return {position, rotation, glm::orthoLH_NO(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, nearClip, farClip)};
}

Mat4 View::ViewProjection() const {
    // Read from the right: move the view's position to the origin, undo its rotation, then
    // project.
    return projection * glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position);
}

}  // namespace Platform
