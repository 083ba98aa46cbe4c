#pragma once

#include <vector>

#include "core/Game.h"
#include "platform/render/Renderer.h"

namespace Quorvane {

class ShipView;

/// How a model's sails are worked.
struct SailsViewSettings {
    /// Each sail has an animator; otherwise code moves their blend shapes.
    bool combined = false;
    /// The blend shape's weight when a sail is set and when it is furled, and its change per second.
    float shapeMin = 0;
    float shapeMax = 100;
    float shapeSpeed = 100;
    /// The cloth's cutoff when whole and when shot to pieces.
    Vec2 cutoffRange{0, 0.99f};
};

/// A sail's renderer, with the picture it came with.
class SailsPureRenderer {
public:
    explicit SailsPureRenderer(SkinnedMeshRenderer& renderer);

    TexturePtr DefaultTexture;

    SkinnedMeshRenderer& Renderer() const { return *_renderer; }
    void SetCutoff(float value) const { Renderer().OwnMaterial().SetFloat(Material::CutoffProperty, value); }
    void SetTexture(TexturePtr texture) const { Renderer().OwnMaterial().SetMainTexture(std::move(texture)); }
    void SetColor(Color color) const { Renderer().OwnMaterial().SetMainColor(color); }
    void SetEnabled(bool enabled) { _enabled = enabled; }

protected:
    bool _enabled = false;

private:
    Ref<SkinnedMeshRenderer> _renderer;
};

/// Shows a ship's gear, the wind and the damage on its sails.
class IShipSails {
public:
    virtual ~IShipSails() = default;

    virtual IShipSails& Init(ShipView& view) = 0;
    /// The gear; 0 furls every sail.
    virtual void SetSpeedIndex(int set) = 0;
    /// In the view's own space.
    virtual void SetWindVector(Vec3 set) = 0;
    virtual void SetCutoff(float value) = 0;
    virtual TexturePtr DefaultTexture() const = 0;
    virtual void SetTexture(TexturePtr texture) = 0;
    /// Empty unless the sails are combined.
    virtual std::vector<SailsPureRenderer> SailsPureRenderers() const = 0;
    virtual void SetColor(Color sailsColor) = 0;
};

}  // namespace Quorvane
