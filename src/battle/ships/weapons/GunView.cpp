/*
 * Sets a spawned gun up on its anchor and gives it back later. Init turns it outboard, shows or
 * hides its mesh and prepares its sound; Deinit undoes the registration and despawns the node. A
 * filled _info marks a gun in use, and the getters that read it throw without it.
 */
#include "battle/ships/weapons/GunView.h"

#include "base/Enum.h"
#include "base/Format.h"
#include "battle/Player.h"
#include "battle/ships/Ship.h"
#include "battle/ships/ShipSounds.h"
#include "core/boot/Boot.h"
#include "platform/audio/AudioEngine.h"
#include "platform/render/Renderer.h"
#include "presentation/PresentationServices.h"
#include "presentation/sound/AudioManager.h"

namespace Quorvane {
namespace {

constexpr int FramesUntilShipSounds = 5;

// Degrees clockwise from the bow, seen from above.
float OutboardYaw(Broadside sector) {
    switch (sector) {
        case Broadside::Front: return 0;
        case Broadside::Right: return 90;
        case Broadside::Back: return 180;
        case Broadside::Left: return 270;
        default: throw std::invalid_argument(Format("Unsupported Sector Type \"{0}\"", EnumName(sector)));
    }
}

}  // namespace

GunView& GunView::Init(const GunInfo& info, Player* player) {
    _info = info;
    GetNode().SetLocalRotation(Math::Euler(0, OutboardYaw(info.sector), 0));
    // Inactive nodes are searched as well, because the mesh may be hidden already.
    if (!gunMesh) gunMesh = GetNode().FindInChildren<MeshRenderer>(Search::IncludeInactive);
    if (gunMesh) gunMesh->GetNode().SetActive(enableGunMesh);
    SetUpSound(player);
    return *this;
}

void GunView::SetUpSound(Player* player) {
    const Ref<Ship> ship = player ? player->Ship() : nullptr;
    PresentationServices::AudioManager().Register(GetNode(),
                                                  (ship ? ship->ShipName() : "unknown") + "_" + GetNode().Name());

    auto& audio = GetEngine().Get<AudioEngine>();
    // Type reads _info, so Init must fill that before the sound is set up. Heavy guns go by the
    // player's main guns, small ones by the support guns.
    const bool isPremium = player && (Type() == GunType::Heavy ? player->GunsMainPrem() : player->GunsSupPrem());
    audio.SetSwitch("Switch_WeaponClass", isPremium ? "Heavy" : "Standart", GetNode());
    audio.SetSwitch("Switch_Player", ShipSounds::SideOf(player), GetNode());
    // The ship's own model switch is copied some frames later. By then the ship or her view may be
    // gone, so both are checked inside the callback.
    Boot::WaitFrames(FramesUntilShipSounds, *this, [this, ship] {
        if (ship && ship->View()) CopyShipModelSwitch(*ship);
    });
}

void GunView::CopyShipModelSwitch(const Ship& ship) {
    auto& audio = GetEngine().Get<AudioEngine>();
    std::string model;
    const AudioResult result = audio.GetSwitch("Switch_ShipModel", ship.SoundObject(), model);
    // On failure the gun is left with the switch it had, and the reason is logged.
    if (result == AudioResult::Success) {
        audio.SetSwitch("Switch_ShipModel", model, GetNode());
    } else {
        Log::Error("Can't get switch Switch_ShipModel from ship {}. Reason = {}", ship.ShipName(), EnumName(result));
    }
}

void GunView::Deinit() {
    if (!_info) return;
    // Emptied first, so that a repeated call returns above and does not despawn the node twice.
    _info.reset();
    CancelCallbacks();
    PresentationServices::AudioManager().UnRegister(GetNode());
    Boot::Despawn(&GetNode());
}

}  // namespace Quorvane
