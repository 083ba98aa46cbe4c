#pragma once

#include "base/Curve.h"
#include "core/components/BaseObj.h"

namespace Platform {
class SpriteRenderer;
}

namespace Quorvane {

/// A streak that flies with the wind for a few seconds.
class WindSpark : public BaseObj {
public:
    /// Over the share of its life. At least two keys: from the last but one it fades out.
    Curve alphaInLifetime;
    /// Radians a second.
    float rotationToWindSpeed = 6;
    Event<WindSpark&> Died;

    int PreSpawn() const override { return 50; }

    void Init(float timeToLive, Vec3 direction, float speed);
    /// No wind makes it fade out.
    void WindChangedHandler(Vec3 dir);

private:
    void OnCreate() override;
    void OnFrame() override;
    void SetAlpha(float alpha);

    Ref<SpriteRenderer> _spriteRenderer;
    bool _isActive = false;
    float _currentLifetime = 0;
    float _timeToLive = 0;
    Vec3 _direction;
    float _speed = 0;
};

}  // namespace Quorvane
