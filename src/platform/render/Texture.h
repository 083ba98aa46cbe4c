#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/Bitmap.h"
#include "platform/render/GpuObject.h"

namespace Platform {

/// How a texture is read.
struct Sampling {
    bool repeat = false;
    bool mipmaps = true;
    bool smooth = true;
};

/// A picture that shaders can read. It reaches the GPU when it is first drawn, so making one needs no display.
class Texture {
public:
    using Painter = std::function<Bitmap()>;

    explicit Texture(Bitmap pixels, Sampling sampling = {});
    /// A texture that costs nothing until it is first drawn or read; `paint` then makes its pixels.
    Texture(int width, int height, Painter paint, Sampling sampling = {});
    virtual ~Texture() = default;

    std::string name;

    int Width() const { return _width; }
    int Height() const { return _height; }
    const Bitmap& Pixels();

    /// Replaces a part of the picture; (x, y) is its bottom left corner.
    void Update(const Bitmap& patch, int x, int y);
    /// Binds the texture to a texture unit, uploading it first if need be.
    virtual void Bind(int unit = 0);

protected:
    Texture(int width, int height, Sampling sampling);
    /// Applies the sampling to the bound texture.
    void ApplySampling() const;

    GpuObject _texture;

private:
    int _width;
    int _height;
    Sampling _sampling;
    Painter _paint;
    Bitmap _pixels;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Platform
