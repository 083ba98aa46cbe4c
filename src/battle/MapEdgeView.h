#pragma once

#include "battle_rules/contracts/Enums.h"
#include "core/components/BaseObj.h"

namespace Platform {
class Renderer;
}

namespace Quorvane {

/// Marks one edge of the battle area, and fades in as a ship nears any edge. Its mesh is a square of `edgeSize` that
/// lies flat; `Init` stands it up.
class MapEdgeView : public BaseObj {
public:
    // Set by the template.
    float edgeSize = 10;
    float offsetY = 4.9f;
    float scaleY = 2;
    float hideDistance = 200;

    int PreSpawn() const override { return 4; }

    /// `Front` is the edge at +x, `Back` at -x, `Left` at -z and `Right` at +z. Throws for any other side.
    MapEdgeView& Init(Contracts::Enums::Broadside side, Node& track);
    /// From 0 to 1, for a ship at that place.
    float OpacityAt(Vec3 position) const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDespawn() override { _track = nullptr; }

    Ref<Node> _track;
    Ref<Renderer> _render;
    Vec3 _center;
    Vec2 _halfSize;
};

}  // namespace Quorvane
