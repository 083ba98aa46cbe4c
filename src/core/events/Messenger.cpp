/*
 * Ties the message bus to the engine and sweeps its table whenever a scene unloads.
 */
#include "core/events/Messenger.h"

namespace Quorvane {

Messenger::Messenger(Engine& engine) : System(engine) {
    engine.SceneUnloaded.Add(this, &Messenger::DropEmptyEntries);
}

Messenger& Messenger::Common() {
    return Host().Get<Messenger>();
}

void Messenger::DropEmptyEntries() {
    // Raising or unsubscribing also creates an entry, so empty ones gather even without a
    // subscriber.
    std::erase_if(_subscriptions, [](const auto& entry) { return !entry.second->HasHandlers(); });
}

}  // namespace Quorvane
