/*
 * Draws into textures through framebuffers that are made on first use. A Target redirects drawing
 * for a scope and puts back the framebuffer and viewport it found, so targets can nest. The
 * antialiased format has two framebuffers: drawing goes to the multisampled one, and Resolve blits
 * that into the one that holds the readable texture. The other formats draw straight into the
 * texture.
 */
#include "platform/render/RenderTexture.h"

#include <GLES3/gl3.h>

namespace Platform {
namespace {

constexpr int AntialiasingSamples = 4;

GLint Current(GLenum binding) {
    GLint value = 0;
    glGetIntegerv(binding, &value);
    return value;
}

GpuObject BindNewFramebuffer() {
    GpuObject framebuffer(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    return framebuffer;
}

// Attaches to whichever framebuffer is bound, so the caller binds its own first. Zero samples
// gives plain storage.
GpuObject AttachBuffer(GLenum attachment, GLenum format, int samples, const Texture& size) {
    GpuObject buffer(GpuObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.Width(), size.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

}  // namespace

RenderTexture::Target::Target(RenderTexture& texture) : _previousFramebuffer(Current(GL_FRAMEBUFFER_BINDING)) {
    glGetIntegerv(GL_VIEWPORT, _previousViewport.data());
    texture.Allocate();
    glBindFramebuffer(GL_FRAMEBUFFER, texture.DrawFramebuffer());
    glViewport(0, 0, texture.Width(), texture.Height());
}

RenderTexture::Target::~Target() {
    glBindFramebuffer(GL_FRAMEBUFFER, _previousFramebuffer);
    glViewport(_previousViewport[0], _previousViewport[1], _previousViewport[2], _previousViewport[3]);
}

RenderTexture::RenderTexture(int width, int height, Format format)
    : Texture(width, height, Sampling{.mipmaps = false}), _format(format) {}

void RenderTexture::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    Allocate();
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
}

void RenderTexture::Resolve() {
    if (_format != Format::AntialiasedColor) return;
    const Target target(*this);
    // Target bound the multisampled framebuffer for both reading and drawing. Moving only the draw
    // side leaves the samples as the source of the blit.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer.Name());
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTexture::CopyToTarget() {
    Allocate();
    Resolve();
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    // Equal sizes copy pixel for pixel. Otherwise, say from 810 rows to 1080, linear filtering
    // smooths the stretch.
    const bool stretched = viewport[2] != Width() || viewport[3] != Height();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, viewport[2], viewport[3], GL_COLOR_BUFFER_BIT,
                      stretched ? GL_LINEAR : GL_NEAREST);
    // The draw side never moved, so reading is pointed back at the same framebuffer.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Current(GL_DRAW_FRAMEBUFFER_BINDING));
}

Bitmap RenderTexture::ReadPixels() {
    Resolve();
    const Target target(*this);
    // glReadPixels cannot read a multisampled framebuffer, so the resolved one is read instead.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    Bitmap pixels(Width(), Height());
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
    return pixels;
}

void RenderTexture::Allocate() {
    // Size and format never change after construction, so one allocation lasts.
    if (_texture) return;
    const bool shadow = _format == Format::Shadow;
    _texture = GpuObject(GpuObject::Kind::Texture);
    const GLint previousTexture = Current(GL_TEXTURE_BINDING_2D);
    const GLint previousFramebuffer = Current(GL_FRAMEBUFFER_BINDING);

    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, shadow ? GL_DEPTH_COMPONENT16 : GL_RGBA8, Width(), Height());
    ApplySampling();
    // A sampler2DShadow needs comparison switched on in the texture.
    if (shadow) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    _framebuffer = BindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, shadow ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           _texture.Name(), 0);
    const int samples = _format == Format::AntialiasedColor ? AntialiasingSamples : 0;
    if (samples > 0) {
        _sampledFramebuffer = BindNewFramebuffer();
        _sampledColor = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, *this);
    }
    // Goes to the framebuffer bound last: the multisampled one if there is one, whose depth needs
    // the same sample count as its colour. A shadow map's texture is already its depth.
    if (!shadow) _depth = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, *this);

    glBindTexture(GL_TEXTURE_2D, previousTexture);
    glBindFramebuffer(GL_FRAMEBUFFER, previousFramebuffer);
}

unsigned RenderTexture::DrawFramebuffer() const {
    return _format == Format::AntialiasedColor ? _sampledFramebuffer.Name() : _framebuffer.Name();
}

}  // namespace Platform
