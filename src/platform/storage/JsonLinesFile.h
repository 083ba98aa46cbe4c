#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Platform {

/// A journal with one JSON document a line. When the file would outgrow its cap it becomes "<name>.1", replacing the
/// one before, so the journal never takes more than twice the cap.
class JsonLinesFile {
public:
    static constexpr std::uintmax_t DefaultMaxBytes = 1 << 20;

    /// An empty path discards every line.
    explicit JsonLinesFile(std::filesystem::path file, std::uintmax_t maxBytes = DefaultMaxBytes);

    /// Appends one document, already written out without line breaks. False when it could not be stored.
    bool Append(std::string_view json);

    const std::filesystem::path& Path() const { return _file; }

private:
    std::filesystem::path _file;
    std::uintmax_t _maxBytes;
};

}  // namespace Platform
