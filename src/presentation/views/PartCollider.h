#pragma once

#include "battle_rules/contracts/Enums.h"
#include "core/components/BaseBehaviour.h"

namespace Quorvane {

/// Marks the colliders of its node as one part of a ship's model: the hull or the sails. The battle binds it to the
/// ship that sails the model, and the model lets go of it when it goes back to its pool.
class PartCollider : public BaseBehaviour {
public:
    ::Contracts::PartType PartType() const { return _partType; }
    void SetPartType(::Contracts::PartType part) { _partType = part; }
    /// For every collider on this node and below it.
    void SetTriggers(bool isTrigger);
    /// Forgets the ship it was bound to.
    virtual void Release() {}

private:
    ::Contracts::PartType _partType{};
};

}  // namespace Quorvane
