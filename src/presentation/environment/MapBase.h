#pragma once

#include "core/components/Map.h"

namespace Quorvane {

/// What the port and the battle maps share: a place for the camera, and the sound of the sea.
class MapBase : public Map {
public:
    // Set by the scene.
    Ref<Node> camSlot;
    Ref<Node> chooseShipSpawnPoint;

    /// Where the scene camera is parked.
    Node& CamSlot() const { return *camSlot; }
    /// Where the ship on offer stands while the player chooses one.
    Node& ChooseShipSpawnPoint() const { return *chooseShipSpawnPoint; }

protected:
    void OnLoad() override;
    void OnUnload() override;
};

/// Switches a map's heavy parts on in two steps, so that one frame does not pay for all of them.
class StepByStepLoadMap final : public Component {
public:
    // Set by the scene.
    Ref<Node> staticGo;
    Ref<Node> water;
    Ref<Node> FX;

    void EnableStatic();

private:
    void OnCreate() override;
};

}  // namespace Quorvane
