/*
 * Looks a secret up in the values known to this run, then in a private file, then in the keyring.
 * The first keyring error turns the keyring off for the rest of the run, and later writes go to
 * files. Without a data folder neither is used, and secrets last only for the run.
 */
#include "platform/storage/CredentialStore.h"

#include <libsecret/secret.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "base/Files.h"
#include "base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/storage/DataFolder.h"

namespace Platform {
namespace {

const SecretSchema Schema{"game.quorvane.Credential", SECRET_SCHEMA_NONE, {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Reports the error of a keyring call, if there was one, and frees it.
bool Answered(GError* error) {
    if (!error) return true;
    Log::Info("No keyring answers ({}): keeping credentials in private files", error->message);
    g_error_free(error);
    return false;
}

}  // namespace

CredentialStore::CredentialStore(Engine& engine)
    : System(engine), _folder(DataFile(engine, "credentials")), _useKeyring(engine.DataDir() == DefaultDataFolder()) {}

std::filesystem::path CredentialStore::FileOf(const std::string& name) const {
    // The name becomes a file name, so "a/b" or ".." must not pass. The unsigned char keeps
    // isalnum defined for bytes above 127.
    if (name.empty() || !std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; })) {
        throw std::invalid_argument("Bad credential name: " + name);
    }
    // Appending to an empty folder would give a relative path in the working directory.
    return _folder.empty() ? _folder : _folder / name;
}

std::optional<std::string> CredentialStore::Read(const std::string& name) {
    // Absence is remembered too, so a missing name is looked up only once.
    if (!_known.contains(name)) _known[name] = Load(name);
    return _known[name];
}

std::optional<std::string> CredentialStore::Load(const std::string& name) {
    // A file exists only when the last write missed the keyring, so it is the newer of the two.
    if (const auto file = FileOf(name); std::filesystem::exists(file)) return ReadFile(file);
    if (!_useKeyring) return std::nullopt;

    GError* error = nullptr;
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&Schema, nullptr, &error, "name", name.c_str(), nullptr), secret_password_free);
    // A secret that is merely missing gives null without an error and leaves the keyring in use.
    _useKeyring = Answered(error);
    return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

void CredentialStore::Write(const std::string& name, const std::string& secret) {
    const auto file = FileOf(name);
    if (const auto known = _known.find(name); known != _known.end() && known->second == secret) return;
    if (_useKeyring) {
        GError* error = nullptr;
        secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT, "Quorvane log-in", secret.c_str(), nullptr,
                                   &error, "name", name.c_str(), nullptr);
        _useKeyring = Answered(error);
    }
    // Tested again, because the store above may just have failed. After a success the file must
    // go, or Load would prefer its older secret.
    if (_useKeyring) {
        std::filesystem::remove(file);
    } else if (!file.empty()) {
        std::filesystem::create_directories(_folder);
        WritePrivateFile(file, secret);
    }
    _known[name] = secret;
}

void CredentialStore::Delete(const std::string& name) {
    std::filesystem::remove(FileOf(name));
    if (_useKeyring) {
        GError* error = nullptr;
        secret_password_clear_sync(&Schema, nullptr, &error, "name", name.c_str(), nullptr);
        _useKeyring = Answered(error);
    }
    // Stored as a known absence, so the next Read does not go back to the keyring.
    _known[name] = std::nullopt;
}

}  // namespace Platform
