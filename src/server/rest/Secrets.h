#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Server::Secrets {

/// 256 random bits as hexadecimal text.
std::string Generate();
/// The secret kept in a file that only its owner can read; made at the first call.
std::string LoadOrCreate(const std::filesystem::path& file);
/// What is stored in place of a secret. Secrets are long and random, so a plain SHA-256 is enough.
std::string Hash(std::string_view secret);
/// Takes the same time wherever the two differ.
bool Match(std::string_view a, std::string_view b);

}  // namespace Server::Secrets
