/*
 * Creates the room's networked objects by template name and takes them back. `_objects` lists
 * those handed out; Destroy and Clear take an object off it before RoomDespawn, so the despawn
 * hook runs with the list already updated.
 */
#include "battle/RoomPrefabPool.h"

#include <algorithm>

#include "battle/MatchEvent.h"
#include "battle/Player.h"
#include "battle/ships/Ship.h"
#include "core/boot/Boot.h"

namespace Quorvane {
namespace {

RoomObj& SpawnByName(const std::string& templateName) {
    if (templateName == "Ship") return Boot::Spawn<Ship>();
    if (templateName == "Player") return Boot::Spawn<Player>();
    if (templateName == "MatchEvent") return Boot::Spawn<MatchEvent>();
    // A new networked type needs its own line above, or its creation ends in this throw.
    throw std::invalid_argument(fmt::format("\"{}\" is not a networked template", templateName));
}

}  // namespace

std::shared_ptr<Rooms::INetworkObject> RoomPrefabPool::Instantiate(const std::string& templateName, Vec3 position,
                                                                   Quat rotation) {
    RoomObj& object = SpawnByName(templateName);
    object.GetNode().SetPosition(position);
    object.GetNode().SetRotation(rotation);
    if (object.RoomSpawned() && !object.NetworkView()->IsMine()) {
        Log::Error("WHY A TRY ADD TO POOL NOT MINE OBJECT? {}", object.GetNode().Name());
    }
    _objects.emplace_back(object);
    // The scene owns it, and keeps it for as long as the connection's owner.
    return {&object, [](Rooms::INetworkObject*) {}};
}

void RoomPrefabPool::Destroy(Rooms::INetworkObject& object) {
    const auto found = std::ranges::find_if(_objects, [&](const Ref<RoomObj>& out) { return out.Get() == &object; });
    // A second call for the same object finds nothing and does nothing.
    if (found == _objects.end()) return;
    RoomObj& taken = **found;
    _objects.erase(found);
    taken.RoomDespawn();
}

void RoomPrefabPool::Clear() {
    // Emptying the list first keeps the loop intact if a despawn hook leads back to Destroy.
    for (const auto& object : std::exchange(_objects, {})) {
        if (object) object->RoomDespawn();
    }
}

}  // namespace Quorvane
