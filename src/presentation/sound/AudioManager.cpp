/*
 * Keeps the two volumes in the settings and in the audio engine in step, and pairs each emitter's
 * engine registration with an `AudioEmitter` component. Construction reads both saved volumes and
 * sets them again, so the engine starts with the player's choice; settings and engine must
 * therefore exist by then.
 */
#include "presentation/sound/AudioManager.h"

#include "core/settings/Settings.h"

namespace Quorvane {
namespace {

// Settings hold 0 to 1, the engine parameter runs from 0 to 100: 0.4 is stored as 0.4 and sent as
// 40, while 1.5 is stored as 1 and sent as 100.
void SetVolume(SettingVar& setting, std::string_view parameter, float value) {
    value = Math::Clamp01(value);
    setting.SetFloat(value);
    Host().Get<AudioEngine>().SetParameter(parameter, value * 100);
}

}  // namespace

AudioManager::AudioManager() {
    SetCurrentSoundVolume();
    SetCurrentMusicVolume();
}

float AudioManager::SoundVolume() const {
    return Math::Clamp01(Settings::Inst().SoundVolume.Float());
}

float AudioManager::MusicVolume() const {
    return Math::Clamp01(Settings::Inst().MusicVolume.Float());
}

void AudioManager::SetSoundVolume(float value) {
    SetVolume(Settings::Inst().SoundVolume, "RTPC_VolumeSounds", value);
}

void AudioManager::SetMusicVolume(float value) {
    SetVolume(Settings::Inst().MusicVolume, "RTPC_VolumeMusic", value);
}

AudioResult AudioManager::Register(Node& emitter, std::string_view nameInProfiler) {
    emitter.GetOrAdd<AudioEmitter>();
    return Host().Get<AudioEngine>().Register(emitter, nameInProfiler);
}

AudioResult AudioManager::UnRegister(Node& emitter) {
    const AudioResult result = Host().Get<AudioEngine>().Unregister(emitter);
    auto* component = emitter.Get<AudioEmitter>();
    // The component goes only once the engine has let go of the emitter; after any other result it
    // stays.
    if (result == AudioResult::Success && component) component->DestroyComponent();
    return result;
}

}  // namespace Quorvane
