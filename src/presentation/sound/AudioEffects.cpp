/*
 * Places a pooled sound node, registers it as an emitter and returns it to the pool when its time
 * is up. `Init` has to come before `SetEffect`, which posts the event on the node or, for ship
 * sounds, on the ship's own emitter.
 */
#include "presentation/sound/AudioEffects.h"

#include "core/boot/Boot.h"
#include "presentation/PresentationServices.h"
#include "presentation/sound/AudioManager.h"

namespace Quorvane {

void BaseAudioEffect::Init(Vec3 pos, Vec3 look) {
    GetNode().SetPosition(pos);
    // A zero vector has no direction to turn to, so it falls back to the right.
    GetNode().SetRotation(Math::LookRotation(look == Vec3() ? Math::Right : look));
    PresentationServices::AudioManager().Register(GetNode(), eventName);
    if (lifeTime > 0) Boot::WaitTime(lifeTime, *this, [this] { OnLifeTimeEnd(); });
}

void BaseAudioEffect::PostOn(Node& emitter) {
    GetEngine().Get<AudioEngine>().PostEvent(eventName, emitter);
}

void BaseAudioEffect::OnLifeTimeEnd() {
    // Undoes the registration made in `Init` while the node is still in use, before the pool can
    // hand it out again.
    PresentationServices::AudioManager().UnRegister(GetNode());
    Boot::Despawn(&GetNode());
}

void HitAudioEffect::SetEffect(std::string_view side, Contracts::CannonballType ballType,
                               std::string_view materialToHit) {
    if (!materialToHit.empty()) material = materialToHit;

    auto& audio = GetEngine().Get<AudioEngine>();
    // The switches go on the same node as the event and ahead of it, so that this hit sounds with
    // its own values.
    audio.SetSwitch("Switch_Player", side, GetNode());
    audio.SetSwitch("Switch_BulletType", EnumName(ballType), GetNode());
    audio.SetSwitch("Switch_Material", material, GetNode());
    PostOn(GetNode());
}

}  // namespace Quorvane
