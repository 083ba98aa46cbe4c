#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A file or folder of `assets/`, wherever the program was started from.
std::filesystem::path AssetPath(std::string_view relative = {});

/// The whole file. Throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces the file in one durable step, readable by its owner alone. Throws when it cannot be written.
void WritePrivateFile(const std::filesystem::path& file, std::string_view content);
