/*
 * Ties each OpenGL name to the serial number of the context it was made in. An object from a
 * closed context then tests false and is not deleted through a later one.
 */
#include "platform/render/GpuObject.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <utility>

namespace Platform {
namespace {

// OpenGL's current context is itself global, so its serial number is too. Zero means none.
unsigned currentContext = 0;
// Counts up and is never reset, so a reopened context gets a new serial: open, close, open sets
// `currentContext` to 1, 0, 2, and objects stamped 1 stay false.
unsigned contextsOpened = 0;

}  // namespace

GpuObject::GpuObject(Kind kind) : _kind(kind), _context(currentContext) {
    if (currentContext == 0) throw std::logic_error("Nothing can be drawn before the display is open");
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
}

// Swaps with the member defaults, which leaves `other` with name 0 and nothing to delete.
GpuObject::GpuObject(GpuObject&& other) noexcept {
    *this = std::move(other);
}

GpuObject& GpuObject::operator=(GpuObject&& other) noexcept {
    // What this object held passes to `other` and is deleted when that is destroyed, not here.
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    std::swap(_context, other._context);
    return *this;
}

GpuObject::~GpuObject() {
    // Contexts hand out the same small numbers, so deleting a stale name could destroy an
    // unrelated object of the current context.
    if (!*this) return;
    switch (_kind) {
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
    }
}

GpuObject::operator bool() const {
    return _name != 0 && _context == currentContext;
}

void GpuObject::ContextOpened() {
    currentContext = ++contextsOpened;
}

void GpuObject::ContextClosed() {
    currentContext = 0;
}

}  // namespace Platform
