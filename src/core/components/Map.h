#pragma once

#include "core/components/BaseBehaviour.h"

namespace Quorvane {

/// The one map of a scene, on one of its roots. `Boot::LoadMap` loads and unloads it.
class Map : public BaseBehaviour {
public:
    void Load() { OnLoad(); }
    void Unload() { OnUnload(); }

protected:
    virtual void OnLoad() {}
    virtual void OnUnload() {}
};

}  // namespace Quorvane
