#pragma once

#include <memory>

#include "platform/navigation/NavMesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"
#include "platform/scene/System.h"

namespace Platform {

/// Put one in a map to make it navigable. The mesh is baked from the solid scenery colliders when it is first asked
/// for.
class NavMeshSurface : public Component {
public:
    NavMeshSettings settings;
    LayerMask obstacles = AllLayers;

    const NavMesh& Mesh();

protected:
    void OnEnable() override;
    void OnStart() override { Mesh(); }

private:
    std::unique_ptr<NavMesh> _mesh;
};

/// Knows the surface that agents move on.
class Navigation : public System {
public:
    using System::System;

    /// Null while the scene has no surface; agents then move in straight lines.
    const NavMesh* Mesh() const;

private:
    friend class NavMeshSurface;
    Ref<NavMeshSurface> _surface;
};

}  // namespace Platform
