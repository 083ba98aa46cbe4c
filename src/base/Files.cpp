/*
 * Locates the assets folder once per run, reads whole files and replaces files by way of a draft.
 * Failures become exceptions that carry errno, so it must still be that of the failed call when
 * Fail runs.
 */
#include "base/Files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path FindAssets() {
    // Climbs from the program's folder and stops at the root, which has no relative path. The
    // source folder is the fallback.
    for (auto folder = fs::read_symlink("/proc/self/exe").parent_path(); folder.has_relative_path();
         folder = folder.parent_path()) {
        if (fs::exists(folder / "assets/data")) return folder / "assets";
    }
    return fs::path(QUORVANE_SOURCE_DIR) / "assets";
}

[[noreturn]] void Fail(const char* action, const fs::path& file) {
    throw std::system_error(errno, std::generic_category(), action + file.string());
}

}  // namespace

fs::path AssetPath(std::string_view relative) {
    static const fs::path assets = FindAssets();
    return assets / relative;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) Fail("Cannot read ", file);
    // A folder opens like a file, and reads as an empty one.
    if (std::error_code error; fs::is_directory(file, error)) {
        errno = EISDIR;
        Fail("Cannot read ", file);
    }
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void WritePrivateFile(const fs::path& file, std::string_view content) {
    // The draft lies beside its target because a rename cannot cross file systems. mkstemp fills
    // in the X's and creates the file for its owner alone.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) Fail("Cannot write ", file);

    const auto size = static_cast<ssize_t>(content.size());
    // The order matters: the content is flushed before the rename, so the name does not move to a
    // half-written draft. A short write counts as a failure.
    const bool replaced = write(descriptor, content.data(), content.size()) == size && fsync(descriptor) == 0 &&
                          std::rename(draft.c_str(), file.c_str()) == 0;
    // Saved because close and unlink may overwrite it.
    const int error = errno;
    close(descriptor);
    if (replaced) return;
    unlink(draft.c_str());
    errno = error;
    Fail("Cannot write ", file);
}
