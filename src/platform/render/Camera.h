#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/render/View.h"
#include "platform/scene/Component.h"

namespace Platform {

class RenderTexture;

/// Looks along its node's forward axis. Of the running cameras without a target, the one of greatest `depth`
/// fills the window.
class Camera : public Component {
public:
    static constexpr int LayerCount = 32;
    static constexpr Color DefaultBackground = Color::Hex(0x0b1626);

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 1;
    float farClip = 5000;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float depth = 0;
    /// Whether a sky is drawn over `backgroundColor`.
    bool showsSky = true;
    Color backgroundColor = DefaultBackground;
    uint32_t cullingMask = ~0u;
    /// How far from the camera each layer is still drawn; 0 for as far as `farClip`.
    std::array<float, LayerCount> layerCullDistances{};
    /// Measures those distances straight from the camera, not along its axis.
    bool layerCullSpherical = false;
    std::shared_ptr<RenderTexture> targetTexture;

    /// The size of the target, or else of the window.
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    View CurrentView() const;

    /// x and y in pixels from the bottom left, z in metres ahead of the camera: negative for a point behind it.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// The same with x and y from 0 to 1.
    Vec3 WorldToViewportPoint(Vec3 world) const;
};

}  // namespace Platform
