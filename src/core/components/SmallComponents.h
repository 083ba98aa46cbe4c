#pragma once

#include "core/Game.h"

namespace Quorvane {

/// Lets a button or a toggle switch a node.
class SetActiveUI final : public Component {
public:
    Ref<Node> activateUIElement;

    void activateUI(bool active) { activateUIElement->SetActive(active); }
};

/// Lets a button destroy the popup that it is in.
class DestroyPopup final : public Component {
public:
    Ref<Node> thisObjDestroy;

    void DestroyPopAndUp() { thisObjDestroy->Destroy(); }
};

/// Marks a node that must be authored switched on. It does nothing while the game runs.
class ActivateScript final : public Component {};

}  // namespace Quorvane
