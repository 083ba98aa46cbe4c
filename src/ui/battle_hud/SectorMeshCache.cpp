/*
 * Builds flat rectangles for firing sectors and shares those asked for through `GetSector`.
 * `GetSectorDivided` only works out the split angle and passes on to it, while `GenerateQuadMesh`
 * makes a new mesh at each call and leaves the cache alone.
 */
#include "ui/battle_hud/SectorMeshCache.h"

namespace Quorvane {
namespace {

constexpr float DefaultWidth = 20;

}  // namespace

MeshPtr SectorMeshCache::GenerateQuadMesh(float nearRadius, float farRadius, float width) {
    const float half = width / 2;
    std::vector<Vertex> corners{{.position = {-half, 0, nearRadius}, .uv = {0, 0}},
                                {.position = {half, 0, nearRadius}, .uv = {1, 0}},
                                {.position = {half, 0, farRadius}, .uv = {1, 1}},
                                {.position = {-half, 0, farRadius}, .uv = {0, 1}}};
    // Two triangles that share the diagonal from corner 0 to corner 2 and are wound the same way.
    return std::make_shared<Mesh>(std::move(corners), std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0});
}

MeshPtr SectorMeshCache::GetSector(int nearRadius, int farRadius, int angle, float width, int splitAngle) {
    // A new key gets a null pointer, which is filled in place through this reference.
    MeshPtr& mesh = _meshes[{nearRadius, farRadius, angle, splitAngle}];
    if (!mesh) {
        mesh = GenerateQuadMesh(static_cast<float>(nearRadius), static_cast<float>(farRadius),
                                width == 0 ? DefaultWidth : width);
    }
    return mesh;
}

MeshPtr SectorMeshCache::GetSectorDivided(int nearRadius, int farRadius, int angle, int width, int division) {
    // The division is between integers: 90 in 4 parts gives 22. A `division` of 0 means no split,
    // and is caught before it could divide.
    return GetSector(nearRadius, farRadius, angle, static_cast<float>(width), division == 0 ? 0 : angle / division);
}

}  // namespace Quorvane
