#pragma once

#include <array>

#include "platform/render/Texture.h"

namespace Platform {

/// A texture that can be drawn into, with a depth buffer of its own. Nothing is allocated until it is first used.
class RenderTexture : public Texture {
public:
    enum class Format {
        Color,
        /// Drawn with four samples a pixel, which `Resolve` averages.
        AntialiasedColor,
        /// Depth only, read through a `sampler2DShadow`.
        Shadow,
    };

    /// Sends drawing to a render texture for as long as it lives, then returns to the previous target.
    class Target {
    public:
        explicit Target(RenderTexture& texture);
        Target(const Target&) = delete;
        Target& operator=(const Target&) = delete;
        ~Target();

    private:
        int _previousFramebuffer = 0;
        std::array<int, 4> _previousViewport{};
    };

    RenderTexture(int width, int height, Format format = Format::Color);

    Format GetFormat() const { return _format; }

    void Bind(int unit = 0) override;
    /// Makes what was drawn with antialiasing readable as a texture. Does nothing for the other formats.
    void Resolve();
    /// Stretches the picture over the viewport of the current target.
    void CopyToTarget();
    Bitmap ReadPixels();

private:
    void Allocate();
    unsigned DrawFramebuffer() const;

    Format _format;
    GpuObject _framebuffer, _depth;
    GpuObject _sampledFramebuffer, _sampledColor;
};

}  // namespace Platform
