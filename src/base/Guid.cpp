/*
 * Makes, reads and prints 16-byte ids. Parse turns an empty result of TryParse into an exception,
 * and HyphenBefore sets the 8-4-4-4-12 grouping for reading and printing alike.
 */
#include "base/Guid.h"

#include <fmt/format.h>
#include <sys/random.h>

#include <charconv>
#include <stdexcept>
#include <system_error>

namespace {

bool HyphenBefore(size_t byte) {
    return byte == 4 || byte == 6 || byte == 8 || byte == 10;
}

}  // namespace

Guid Guid::New() {
    Guid id;
    if (getentropy(id.bytes.data(), id.bytes.size()) != 0) throw std::system_error(errno, std::generic_category());
    // Bytes 6 and 8 carry the version (4) and variant bits of a random UUID; the other 122 bits
    // stay random.
    id.bytes[6] = (id.bytes[6] & 0x0f) | 0x40;
    id.bytes[8] = (id.bytes[8] & 0x3f) | 0x80;
    return id;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    const bool hyphens = text.size() == 36;
    if (!hyphens && text.size() != 32) return std::nullopt;
    Guid id;
    const char* next = text.data();
    for (size_t i = 0; i < id.bytes.size(); ++i, next += 2) {
        if (hyphens && HyphenBefore(i) && *next++ != '-') return std::nullopt;
        // from_chars stops at the first character that is no hex digit, so "4g" ends one short and
        // fails.
        if (std::from_chars(next, next + 2, id.bytes[i], 16).ptr != next + 2) return std::nullopt;
    }
    return id;
}

Guid Guid::Parse(std::string_view text) {
    if (const auto id = TryParse(text)) return *id;
    throw std::invalid_argument(fmt::format("\"{}\" is not a GUID", text.substr(0, 40)));
}

std::string Guid::ToString() const {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) text += fmt::format("{}{:02x}", HyphenBefore(i) ? "-" : "", bytes[i]);
    return text;
}
