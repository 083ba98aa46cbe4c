#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/scene/System.h"

namespace Platform {

/// Secrets by name. They go to the desktop's keyring, or to files that only the player can read when no keyring
/// answers. A data folder other than the default one always keeps its secrets in such files, so that it is complete in
/// itself.
class CredentialStore : public System {
public:
    explicit CredentialStore(Engine& engine);

    /// Names are letters, digits and underscores; any other throws.
    std::optional<std::string> Read(const std::string& name);
    /// Throws when the secret cannot be kept.
    void Write(const std::string& name, const std::string& secret);
    void Delete(const std::string& name);

private:
    std::filesystem::path FileOf(const std::string& name) const;
    std::optional<std::string> Load(const std::string& name);

    std::filesystem::path _folder;
    bool _useKeyring;
    std::map<std::string, std::optional<std::string>> _known;  // The keyring is too slow to ask before every request.
};

}  // namespace Platform
