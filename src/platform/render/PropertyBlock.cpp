/*
 * Keeps named values in a flat list of name and variant pairs, which reads and writes alike scan
 * by name. The typed getters share one fallback, so a missing name and a value of another type
 * read the same.
 */
#include "platform/render/PropertyBlock.h"

namespace Platform {
namespace {

template <class T>
T ValueOr(const PropertyBlock::Value* value, T fallback) {
    const T* typed = std::get_if<T>(value);
    return typed ? *typed : fallback;
}

}  // namespace

float PropertyBlock::GetFloat(std::string_view name) const {
    return ValueOr(Find(name), 0.0f);
}

Vec4 PropertyBlock::GetVector(std::string_view name) const {
    return ValueOr(Find(name), Vec4(0));
}

Color PropertyBlock::GetColor(std::string_view name) const {
    // Four ones are opaque white, so an unset tint changes nothing when multiplied.
    const Vec4 channels = ValueOr(Find(name), Vec4(1));
    return {channels.x, channels.y, channels.z, channels.w};
}

TexturePtr PropertyBlock::GetTexture(std::string_view name) const {
    return ValueOr(Find(name), TexturePtr());
}

// The pointer goes into the vector, so it holds only until the next Put of a new name or Clear.
const PropertyBlock::Value* PropertyBlock::Find(std::string_view name) const {
    for (const auto& [key, value] : _values) {
        if (key == name) return &value;
    }
    return nullptr;
}

void PropertyBlock::Put(std::string_view name, Value value) {
    for (auto& [key, stored] : _values) {
        if (key != name) continue;
        stored = std::move(value);
        return;
    }
    // Reached only when the name is new, which keeps names unique.
    _values.emplace_back(name, std::move(value));
}

}  // namespace Platform
