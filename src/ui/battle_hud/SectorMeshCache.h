#pragma once

#include <array>
#include <map>

#include "core/Game.h"
#include "platform/render/Mesh.h"
#include "platform/scene/System.h"

namespace Quorvane {

/// Makes the flat meshes of firing sectors, and keeps those that are asked for by their measures.
class SectorMeshCache final : public System {
public:
    using System::System;

    static SectorMeshCache& Instance() { return Host().Get<SectorMeshCache>(); }

    /// A new rectangle on the water, along z from `nearRadius` to `farRadius`; v runs the same way.
    static MeshPtr GenerateQuadMesh(float nearRadius, float farRadius, float width);

    /// The width is no part of the key: the first one asked for is kept, and 0 stands for 20.
    MeshPtr GetSector(int nearRadius, int farRadius, int angle, float width, int splitAngle);
    MeshPtr GetSectorDivided(int nearRadius, int farRadius, int angle, int width, int division);

private:
    std::map<std::array<int, 4>, MeshPtr> _meshes;
};

}  // namespace Quorvane
