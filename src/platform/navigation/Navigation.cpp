/*
 * Gives agents the mesh of the surface enabled last, or null while that one is gone or inactive. A
 * surface bakes once and keeps the result, so later changes to its settings have no effect.
 */
#include "platform/navigation/Navigation.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace Platform {

const NavMesh& NavMeshSurface::Mesh() {
    if (!_mesh)
        _mesh = std::make_unique<NavMesh>(settings, GetEngine().Get<PhysicsWorld>().SceneryTriangles(obstacles));
    return *_mesh;
}

void NavMeshSurface::OnEnable() {
    GetEngine().Get<Navigation>()._surface = *this;
}

const NavMesh* Navigation::Mesh() const {
    return _surface && _surface->IsActiveAndEnabled() ? &_surface->Mesh() : nullptr;
}

}  // namespace Platform
