#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/render/Texture.h"

namespace Platform {

/// Values for a shader's uniforms, by name.
class PropertyBlock {
public:
    using Value = std::variant<float, Vec4, Mat4, TexturePtr>;

    void SetFloat(std::string_view name, float value) { Put(name, value); }
    void SetVector(std::string_view name, Vec4 value) { Put(name, value); }
    void SetColor(std::string_view name, Color value) { Put(name, Vec4(value.r, value.g, value.b, value.a)); }
    void SetMatrix(std::string_view name, const Mat4& value) { Put(name, value); }
    void SetTexture(std::string_view name, TexturePtr value) { Put(name, std::move(value)); }
    void Clear() { _values.clear(); }

    /// A property that was never set reads as zero, white or no texture.
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;
    const Value* Find(std::string_view name) const;

private:
    void Put(std::string_view name, Value value);

    // A block holds a handful of values: a search is quicker than a map.
    std::vector<std::pair<std::string, Value>> _values;
};

}  // namespace Platform
