#pragma once

#include "core/components/BaseBehaviour.h"
#include "presentation/views/IShipSails.h"

namespace Quorvane {

class SailAnimationController;

/// A sail whose blend shape follows its switch at a steady pace.
class SailsRenderer : public SailsPureRenderer {
public:
    /// Starts furled.
    SailsRenderer(SkinnedMeshRenderer& renderer, int blendShapeIndex, float min, float max, float speed);

    void Step(float deltaTime);

private:
    int _blendShapeIndex;
    float _min, _max, _speed;
    float _value;
};

/// Sails in groups, of which each gear sets one more. Group j holds the j-th sail of every level of detail.
class ShipSailsSeparated : public BaseBehaviour, public IShipSails {
public:
    int SpeedIndex() const { return _speedIndex; }

    IShipSails& Init(ShipView& view) override;
    void SetSpeedIndex(int set) override;
    void SetWindVector(Vec3) override {}
    void SetCutoff(float value) override;
    TexturePtr DefaultTexture() const override { return _defaultTexture; }
    void SetTexture(TexturePtr texture) override;
    std::vector<SailsPureRenderer> SailsPureRenderers() const override { return {}; }
    void SetColor(Color sailsColor) override;

private:
    void OnFrame() override;

    std::vector<std::vector<SailsRenderer>> _sails;
    TexturePtr _defaultTexture;
    int _speedIndex = -1;
};

/// Sails that animate themselves, each from the gear and the wind.
class ShipSailsCombined : public BaseBehaviour, public IShipSails {
public:
    static constexpr int MaxSpeed = 3;

    int SpeedIndex() const { return _speedIndex; }

    IShipSails& Init(ShipView& view) override;
    void SetSpeedIndex(int set) override;
    void SetWindVector(Vec3 set) override;
    void SetCutoff(float value) override;
    TexturePtr DefaultTexture() const override { return _defaultTexture; }
    void SetTexture(TexturePtr texture) override;
    std::vector<SailsPureRenderer> SailsPureRenderers() const override { return _sailRenderers; }
    void SetColor(Color sailsColor) override;

private:
    std::vector<Ref<SailAnimationController>> _animatedSails;
    std::vector<SailsPureRenderer> _sailRenderers;
    TexturePtr _defaultTexture;
    int _speedIndex = -1;
};

}  // namespace Quorvane
