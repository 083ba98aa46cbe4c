/*
 * Makes a random key, keeps it as a line of text in a file, and hashes and compares such texts.
 */
#include "server/rest/Secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "base/Files.h"
#include "base/Strings.h"

namespace Server::Secrets {
namespace {

using Bits256 = std::array<unsigned char, 32>;

std::string Hex(const Bits256& bits) {
    // Two digits a byte, so 10 gives "0a" and the text has 64 characters.
    return fmt::format("{:02x}", fmt::join(bits, ""));
}

}  // namespace

std::string Generate() {
    Bits256 bits;
    if (RAND_bytes(bits.data(), bits.size()) != 1) throw std::runtime_error("The system has no random bytes to give");
    return Hex(bits);
}

std::string LoadOrCreate(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) WritePrivateFile(file, Generate() + "\n");
    // Trimming drops the newline written above, so the first call and later ones return the same
    // text.
    std::string secret(Strings::Trim(ReadFile(file)));
    if (secret.empty()) throw std::runtime_error(file.string() + " is empty");
    return secret;
}

std::string Hash(std::string_view secret) {
    Bits256 digest;
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return Hex(digest);
}

bool Match(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Server::Secrets
