#pragma once

#include "platform/scene/System.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"

namespace Platform {

/// The player's local settings and caches. Not for secrets: those go to the CredentialStore.
class Preferences : public System, public KeyValueStore {
public:
    explicit Preferences(Engine& engine) : System(engine), KeyValueStore(DataFile(engine, "preferences.db")) {}
};

}  // namespace Platform
