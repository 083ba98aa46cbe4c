/*
 * Assembles the sound bank and the templates for one-shot sounds. `MakeSoundBank` sets parameter
 * defaults and buses, then has the battle, interface and music parts add their content, which they
 * do through `Record` where a clip needs numbered takes. `FillSoundAssets` fills the registry
 * separately, referring to events and clips by name alone.
 */
#include "content/sounds/Sounds.h"

#include "presentation/sound/AudioEffects.h"
#include "presentation/sound/AudioEffectsViewData.h"
#include "presentation/views/ViewData.h"

namespace Quorvane {
namespace {

/// The ear hears a straight slider as all happening at its low end.
ParameterCurve Slider(std::string parameter) {
    return {std::move(parameter), Curve::Linear({{0, 0}, {50, 0.35f}, {100, 1}})};
}

// The lambda keeps `event` and `material` as bare pointers, so pass string literals. An effect
// type without a `material` field still compiles and ignores that argument.
template <class Effect>
ObjectTemplate OneShot(const std::string& name, const char* event, const char* material = nullptr) {
    return {"Sound_" + name, [=](Node& root) {
                auto& effect = root.Add<Effect>();
                effect.eventName = event;
                effect.lifeTime = 3;
                if constexpr (requires { effect.material; }) effect.material = material;
            }};
}

}  // namespace

// Nothing is synthesised here: each entry holds its own copy of `make` and runs it when called.
// Takes count from 1 and serve as seeds, so "cannon" with three takes gives "cannon_1" to
// "cannon_3". Recording a name again replaces its clips.
std::vector<std::string> Sounds::Record(SoundBank& bank, const std::string& name,
                                        std::function<SoundClip(uint64_t)> make, int takes) {
    std::vector<std::string> names;
    for (int take = 1; take <= takes; ++take) {
        bank.clips[names.emplace_back(fmt::format("{}_{}", name, take))] = [make, take] { return make(take); };
    }
    return names;
}

SoundBank MakeSoundBank() {
    SoundBank bank;
    // At 100 a `Slider` curve stands at its full 1; ten players put the battle drums at the quiet
    // end of theirs.
    bank.parameterDefaults = {
        {"RTPC_VolumeSounds", 100}, {"RTPC_VolumeMusic", 100}, {"RTPC_PlayerHealth", 100}, {"RTPC_PlayersCount", 10}};
    bank.buses[Sounds::EffectsBus] = {{Slider("RTPC_VolumeSounds")}, {{"State_Game", "Pause", 0.3f}}};
    bank.buses[Sounds::InterfaceBus] = {{Slider("RTPC_VolumeSounds")}};
    bank.buses[Sounds::MusicBus] = {{Slider("RTPC_VolumeMusic")}};
    Sounds::AddBattle(bank);
    Sounds::AddInterface(bank);
    Sounds::AddMusic(bank);
    return bank;
}

void FillSoundAssets(ViewData& views) {
    views.soundEffects = std::make_shared<AudioEffectsViewData>(AudioEffectsViewData{
        .hitGround = OneShot<HitAudioEffect>("HitGround", "Weapon_Hit", "Ground"),
        .hitWater = OneShot<HitAudioEffect>("HitWater", "Weapon_Hit", "Water"),
        .hitShipHull = OneShot<HitAudioEffect>("HitHull", "Weapon_Hit", "Ship"),
        .hitShipSail = OneShot<HitAudioEffect>("HitSail", "Weapon_Hit", "Sail"),
        .shipExplode = OneShot<ShipAudioEffect>("ShipExplode", "Ship_Explosion"),
        .shipCollide = OneShot<ShipAudioEffect>("ShipCollide", "Ship_Collision"),
    });
    views.audio = std::make_shared<AudioViewData>(
        AudioViewData{{"timbers_1"}, {"cannon_1", "cannon_2", "cannon_3"}, {"swivel_1", "swivel_2"}});
}

}  // namespace Quorvane
