/*
 * Plays the sinking of one ship on an object that is spawned and despawned. Init moves the ship's
 * view under the animated anchor, starts the effects and sounds, and sets the timers; the end of
 * the animation or the closing of the match leads through Deinit to OnDespawn, which undoes it
 * all. The start and end events are shared by all sinkings.
 */
#include "battle/views/AnimShipDeath.h"

#include "battle/BattleServices.h"
#include "battle/cameras/ObservingCamera.h"
#include "battle/ships/Ship.h"
#include "core/boot/Boot.h"
#include "core/util/AnimationExt.h"
#include "platform/audio/AudioEngine.h"
#include "platform/tween/Animator.h"
#include "presentation/PresentationServices.h"
#include "presentation/cameras/MenuCamera.h"
#include "presentation/cameras/SceneCamera.h"
#include "presentation/sound/AudioEffectsViewData.h"
#include "presentation/views/EffectsViewData.h"
#include "presentation/views/ShipView.h"
#include "presentation/views/ViewData.h"

namespace Quorvane {
namespace {

constexpr double SpectatorDelay = 0.5;

/// The events that all sinkings share.
struct SinkingEvents : System {
    using System::System;

    Event<> started, ended;
};

}  // namespace

Event<>& AnimShipDeath::AnimationStart() {
    return Host().Get<SinkingEvents>().started;
}

Event<>& AnimShipDeath::AnimationEnd() {
    return Host().Get<SinkingEvents>().ended;
}

AnimShipDeath& AnimShipDeath::Init(Vec3 pos, Quat rot, Ship& ship) {
    GetNode().SetPosition(pos);
    GetNode().SetRotation(rot);
    _ship = ship;

    ShipView& view = *ship.View();
    // Keeping the world pose stops the view from jumping when its parent changes.
    view.GetNode().SetParent(anchor.Get(), Keep::WorldPose);
    view.SetSinking();
    _effect = PresentationServices::ViewData().Effects().SpawnShipDeath(pos, GetNode().Forward(), view.deathCategory);
    PresentationServices::ViewData().SoundEffects().SpawnShipExplode(pos, GetNode().Forward(), view.SoundNode());
    GetEngine().Get<AudioEngine>().PostEvent("Ship_Sink_Start", view.SoundNode());
    AnimationStart().Raise();

    _inited = true;
    StartRoutine(AnimationExt::PlayEnd(anim, [this] { OnAnimEnd(); }));
    // Other ships' sinkings raise the start event but never the end event, and leave the camera
    // alone.
    if (ship.IsMine()) {
        After(sinkTime, [this] { OnSinkTimeout(); });
        After(SpectatorDelay, [this] { StartSpectating(); });
    }
    return *this;
}

std::nullptr_t AnimShipDeath::Deinit() {
    // The flag makes a second call harmless, since both the animation's end and the match's
    // closing may ask for it.
    if (_inited) Despawn();
    return nullptr;
}

void AnimShipDeath::StartSpectating() {
    const Node& camera = Boot::SceneCamera().GetNode();
    // The observing camera takes over the scene camera's pose, read before the menu camera is shut
    // down.
    BattleServices::ObserveCamera().Init(camera.Position(), camera.Rotation());
    PresentationServices::MenuCamera().Deinit();
}

void AnimShipDeath::OnSinkTimeout() {
    // The ship or its view may be gone by the time the timer fires; the end event is raised
    // regardless.
    if (_ship && _ship->View()) GetEngine().Get<AudioEngine>().PostEvent("Ship_Sink_Stop", _ship->View()->SoundNode());
    AnimationEnd().Raise();
    // A handler that wants the next sinking too must subscribe again.
    AnimationEnd().Clear();
}

void AnimShipDeath::OnSpawn() {
    anim->Stop();
    _inited = false;
}

void AnimShipDeath::OnDespawn() {
    _inited = false;
    StopRoutines();
    anim->Stop();
    // Init sets the pose of the node only, so the anchor must be returned to neutral here or the
    // next sinking would start displaced.
    anchor->SetLocalPosition({});
    anchor->SetLocalRotation({});
    anchor->SetLocalScale(Vec3(1));
    std::exchange(_effect, {}).Deinit();

    const Ref<Ship> ship = std::exchange(_ship, nullptr);
    if (!ship || !ship->View()) return;
    ship->View()->GetNode().SetParent(&ship->GetNode(), Keep::WorldPose);
    ship->View()->Disable();
}

}  // namespace Quorvane
