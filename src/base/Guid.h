#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A 128-bit id, all zeros by default. Its text is 36 lower-case characters with four hyphens.
struct Guid {
    std::array<uint8_t, 16> bytes{};

    /// Drawn from the operating system's random source.
    static Guid New();
    /// Takes either case, with or without the hyphens.
    static std::optional<Guid> TryParse(std::string_view text);
    /// Throws `std::invalid_argument` for anything else.
    static Guid Parse(std::string_view text);

    bool IsEmpty() const { return *this == Guid{}; }
    std::string ToString() const;
    auto operator<=>(const Guid&) const = default;
};

template <>
struct std::hash<Guid> {
    size_t operator()(const Guid& id) const {
        return hash<string_view>{}({reinterpret_cast<const char*>(id.bytes.data()), id.bytes.size()});
    }
};
