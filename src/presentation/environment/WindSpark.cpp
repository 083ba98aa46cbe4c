/*
 * Moves, turns and fades one spark by its age. Init starts a life, each frame advances it, and at
 * its end the spark hides, raises Died and despawns itself. A change of wind gives it a new
 * direction or sets its age to the start of the fade.
 */
#include "presentation/environment/WindSpark.h"
#include "platform/render/Renderer.h"

namespace Quorvane {

void WindSpark::OnCreate() {
    _spriteRenderer = GetNode().FindInChildren<SpriteRenderer>(Search::IncludeInactive);
    SetAlpha(0);
}

void WindSpark::Init(float timeToLive, Vec3 direction, float speed) {
    _currentLifetime = 0;
    _timeToLive = timeToLive;
    _direction = direction;
    _speed = speed;
    _isActive = true;
}

void WindSpark::WindChangedHandler(Vec3 dir) {
    // A zero direction is not taken over, so the spark glides on the old way while it fades.
    if (dir != Vec3(0)) {
        _direction = dir;
        return;
    }
    // With keys at 0, 0.2, 0.8 and 1 and a life of 5 seconds, the age becomes 4.
    const auto& keys = alphaInLifetime.Keys();
    _currentLifetime = keys.at(keys.size() - 2).time * _timeToLive;
}

void WindSpark::OnFrame() {
    if (!_isActive) return;
    Node& node = GetNode();
    _currentLifetime += DeltaTime();
    node.SetPosition(node.Position() + _direction * _speed * DeltaTime());
    if (_currentLifetime >= _timeToLive) {
        _isActive = false;
        SetAlpha(0);
        Died.Raise(*this);
        // Not left to the spawner, which ends with its battle and may be gone by now.
        return Despawn();
    }
    // At 6 radians a second, a frame of 0.02 seconds turns it by at most 6.9 degrees.
    node.SetRotation(Math::RotateTowards(node.Rotation(), Math::LookRotation(_direction),
                                         rotationToWindSpeed * Math::Rad2Deg * DeltaTime()));
    if (!alphaInLifetime.Empty()) SetAlpha(alphaInLifetime.Evaluate(_currentLifetime / _timeToLive));
}

void WindSpark::SetAlpha(float alpha) {
    _spriteRenderer->SetColor(_spriteRenderer->GetColor().WithAlpha(alpha));
}

}  // namespace Quorvane
