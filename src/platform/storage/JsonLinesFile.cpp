/*
 * Appends lines to a journal, moving the full file away before a line that would not fit.
 */
#include "platform/storage/JsonLinesFile.h"

#include <fstream>

namespace Platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path file, std::uintmax_t maxBytes)
    : _file(std::move(file)), _maxBytes(maxBytes) {}

bool JsonLinesFile::Append(std::string_view json) {
    // Counts the line break: under a cap of 100 bytes, a document of 99 fits and one of 100 is
    // refused.
    const std::uintmax_t lineBytes = json.size() + 1;
    if (_file.empty() || lineBytes > _maxBytes || json.find('\n') != std::string_view::npos) return false;

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    // A file that does not exist yet has no size; create_directories resets the error when it
    // succeeds.
    if (error) {
        std::filesystem::create_directories(_file.parent_path(), error);
    } else if (size + lineBytes > _maxBytes) {
        std::filesystem::rename(_file, _file.string() + ".1", error);
    }
    if (error) return false;

    std::ofstream stream(_file, std::ios::app | std::ios::binary);
    stream << json << '\n' << std::flush;
    return stream.good();
}

}  // namespace Platform
