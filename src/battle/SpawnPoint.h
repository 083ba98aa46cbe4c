#pragma once

#include "core/components/BaseBehaviour.h"

namespace Quorvane {

/// Marks where a ship enters the battle, and which way it faces.
class SpawnPoint : public BaseBehaviour {};

}  // namespace Quorvane
