/*
 * Walks a node along corners stored in reverse, so that the next one can be popped cheaply from
 * the back. SetDestination puts the node on the mesh and fills the corners, and OnFrame uses them
 * up; without a mesh the destination is the only corner.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <algorithm>

#include "platform/navigation/Navigation.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Node.h"

namespace Platform {

const NavMesh* NavMeshAgent::Mesh() const {
    return GetEngine().Get<Navigation>().Mesh();
}

void NavMeshAgent::SetDestination(Vec3 destination) {
    _destination = destination;
    const NavMesh* mesh = Mesh();
    if (!mesh) {
        _corners = {destination};
        return;
    }
    GetNode().SetPosition(mesh->Nearest(GetNode().Position()));
    _corners = mesh->FindPath(GetNode().Position(), destination);
    std::ranges::reverse(_corners);
}

void NavMeshAgent::Move(Vec3 offset) {
    const Vec3 start = GetNode().Position();
    const NavMesh* mesh = Mesh();
    GetNode().SetPosition(mesh ? mesh->Slide(start, start + offset) : start + offset);
    // The corners were searched from the position before the shift, so the way is searched again.
    if (HasPath()) SetDestination(_destination);
}

void NavMeshAgent::OnFrame() {
    if (isStopped || !HasPath()) return;
    Vec3 position = GetNode().Position();
    // One frame may pass several corners: with 5 units to go and a corner 2 ahead, 3 remain for
    // the next.
    for (float way = speed * DeltaTime(); way > 0 && HasPath();) {
        const float toCorner = glm::distance(position, _corners.back());
        position = Math::MoveTowards(position, _corners.back(), way);
        if (toCorner <= way) _corners.pop_back();
        way -= toCorner;
    }
    GetNode().SetPosition(position);
}

}  // namespace Platform
