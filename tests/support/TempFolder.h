/*
 * Gives a test a folder of its own for as long as the object lives.
 */
#pragma once

#include <filesystem>

#include "base/Guid.h"

/// An empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder() { std::filesystem::create_directories(_path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        // With an error code the removal does not throw, which would end the program from a
        // destructor.
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    // The new Guid keeps tests that run at once apart.
    std::filesystem::path _path = std::filesystem::temp_directory_path() / ("quorvane-" + Guid::New().ToString());
};
