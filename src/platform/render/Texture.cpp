/*
 * Keeps a picture's pixels in memory and copies them to the GPU on the first `Bind`. The pixels
 * come from a bitmap or from a painter, which runs at the first `Pixels`, `Update` or `Bind`.
 * Later changes go through `Update`, which patches both copies so that they stay alike.
 */
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>

#include <utility>

namespace Platform {

Texture::Texture(int width, int height, Sampling sampling) : _width(width), _height(height), _sampling(sampling) {}

Texture::Texture(Bitmap pixels, Sampling sampling) : Texture(pixels.Width(), pixels.Height(), sampling) {
    _pixels = std::move(pixels);
}

Texture::Texture(int width, int height, Painter paint, Sampling sampling) : Texture(width, height, sampling) {
    _paint = std::move(paint);
}

const Bitmap& Texture::Pixels() {
    // The painter is taken out before it is called, so it runs once, even if it asks for these
    // pixels itself.
    if (_paint) _pixels = std::exchange(_paint, nullptr)();
    return _pixels;
}

void Texture::Update(const Bitmap& patch, int x, int y) {
    // A painter still waiting must run first, or its picture would later replace the patch.
    Pixels();
    _pixels.Paste(patch, x, y);
    // Not uploaded yet: the first `Bind` will send the patched pixels.
    if (!_texture) return;

    // The old binding is put back, so an update amid drawing does not change what the active unit
    // reads.
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.Width(), patch.Height(), GL_RGBA, GL_UNSIGNED_BYTE, patch.Data());
    if (_sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, previous);
}

void Texture::Bind(int unit) {
    // A painter may itself draw, so it runs before any binding is touched.
    const Bitmap& pixels = Pixels();
    glActiveTexture(GL_TEXTURE0 + unit);
    if (_texture) {
        glBindTexture(GL_TEXTURE_2D, _texture.Name());
        return;
    }
    _texture = GpuObject(GpuObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.Data());
    if (_sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    ApplySampling();
}

void Texture::ApplySampling() const {
    const GLint wrap = _sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filter = _sampling.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
}

}  // namespace Platform
