/*
 * Plays the particles and sounds found beneath a pooled node and returns it when its lifetime ends
 * or `Deinit` is called. Both lists are gathered once, at creation, so the same children serve
 * every use.
 */
#include "presentation/views/BaseEffect.h"

#include "core/boot/Boot.h"
#include "platform/audio/AudioEngine.h"
#include "platform/render/ParticleSystem.h"

namespace Quorvane {

void EffectSound::Post(const std::string& event) {
    if (!event.empty()) GetEngine().Get<AudioEngine>().PostEvent(event, GetNode());
}

void BaseEffect::OnCreate() {
    for (auto* system : GetNode().FindAllInChildren<ParticleSystem>()) _particles.emplace_back(system);
    for (auto* sound : GetNode().FindAllInChildren<EffectSound>()) _audios.emplace_back(sound);
}

BaseEffect& BaseEffect::Init(Vec3 pos, Vec3 lookDir) {
    if (lookDir == Vec3(0)) Log::Error("Effect {} was given a zero look direction", GetNode().Name());
    GetNode().SetPosition(pos);
    GetNode().SetRotation(Math::LookRotation(lookDir));
    // Played only after the move, so that nothing starts at the place of the last use.
    return Init();
}

BaseEffect& BaseEffect::Init() {
    for (const auto& system : _particles) system->Play();
    for (const auto& sound : _audios) sound->Play();
    // The timer hangs on `_use` and not on the component, so it ends together with this use.
    if (lifeTime > 0) Boot::WaitTime(static_cast<float>(lifeTime), _use, Guard([this] { OnLifeTimeEnd(); }));
    return *this;
}

std::nullptr_t BaseEffect::Deinit() {
    // Ends the use first, so that after an early call the timer cannot despawn the node a second
    // time.
    _use.CancelCallbacks();
    for (const auto& system : _particles) system->Stop(true);
    for (const auto& sound : _audios) sound->Stop();
    Boot::Despawn(&GetNode());
    return nullptr;
}

void PlayingEffect::Deinit() {
    // The check also fails when the effect is alive but on a later use, which belongs to somebody
    // else.
    if (*this) _effect->Deinit();
}

}  // namespace Quorvane
