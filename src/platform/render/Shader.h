#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "platform/render/GpuObject.h"

namespace Platform {

using Keywords = std::set<std::string, std::less<>>;

/// A GPU program from `assets/shaders/<name>.glsl`, compiled when first used.
///
/// The file holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`, without version or precision lines.
/// `VARYING` is `out` in the first and `in` in the second, and `#include "other.glsl"` works. Each set of
/// keywords is a variant of its own, in which they are defined as macros.
class Shader {
public:
    /// A uniform that the variant in use reads.
    struct Uniform {
        enum class Type { Float, Vec2, Vec3, Vec4, Mat4, Texture, Other };
        std::string name;
        Type type;
        int location;
    };

    explicit Shader(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    /// Makes a variant current. Throws with the compiler's message when it does not build.
    void Use(const Keywords& keywords = {});
    const std::vector<Uniform>& Uniforms() const;

    /// These act on the variant in use, and ignore a uniform that it does not have.
    void Set(std::string_view uniform, int value) const;
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, Vec2 value) const;
    void Set(std::string_view uniform, Vec4 value) const;
    void Set(std::string_view uniform, const Mat4& value) const;

private:
    struct Variant {
        GpuObject program;
        std::vector<Uniform> uniforms;
    };

    Variant Build(const std::string& defines) const;
    int LocationOf(std::string_view uniform) const;

    std::string _name;
    std::string _source;
    std::map<std::string, bool, std::less<>> _mentions;
    std::map<std::string, Variant> _variants;
    const Variant* _current = nullptr;
};

using ShaderPtr = std::shared_ptr<Shader>;

}  // namespace Platform
