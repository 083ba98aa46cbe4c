#pragma once

#include <vector>

#include "base/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

class NavMesh;

/// Moves its node along the shortest way to a destination. Agents do not avoid each other.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    bool isStopped = false;  // Holds still and keeps its path.

    /// Searches the way from where the node is now. When the destination cannot be reached the path ends as near as it
    /// can get.
    void SetDestination(Vec3 destination);
    Vec3 Destination() const { return _destination; }
    /// False once the end of the path is reached.
    bool HasPath() const { return !_corners.empty(); }
    /// Shifts the agent without letting it leave the mesh.
    void Move(Vec3 offset);

protected:
    void OnFrame() override;

private:
    const NavMesh* Mesh() const;

    Vec3 _destination{};
    std::vector<Vec3> _corners;  // The next one last.
};

}  // namespace Platform
