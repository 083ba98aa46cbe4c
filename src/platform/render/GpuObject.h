#pragma once

namespace Platform {

/// Owns the name of one OpenGL object. Textures and meshes may outlive the context they were uploaded to: the
/// object then tests false, and its owner uploads again.
class GpuObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GpuObject() = default;
    /// Creates the object in the current context. Throws when there is none.
    explicit GpuObject(Kind kind);
    GpuObject(GpuObject&& other) noexcept;
    GpuObject& operator=(GpuObject&& other) noexcept;
    ~GpuObject();

    explicit operator bool() const;
    unsigned Name() const { return _name; }

    /// Called by `Display` as its context comes and goes.
    static void ContextOpened();
    static void ContextClosed();

private:
    Kind _kind = Kind::Texture;
    unsigned _name = 0;
    unsigned _context = 0;
};

}  // namespace Platform
