#pragma once

#include "core/Game.h"
#include "platform/audio/AudioEngine.h"

namespace Quorvane {

/// The player's two volumes, from 0 to 1, and the registration of sound sources.
class AudioManager {
public:
    AudioManager();

    float SoundVolume() const;
    float MusicVolume() const;
    /// Each stores the volume and makes it heard.
    void SetSoundVolume(float value);
    void SetMusicVolume(float value);
    void SetCurrentSoundVolume() { SetSoundVolume(SoundVolume()); }
    void SetCurrentMusicVolume() { SetMusicVolume(MusicVolume()); }

    AudioResult Register(Node& emitter, std::string_view nameInProfiler = {});
    AudioResult UnRegister(Node& emitter);
};

}  // namespace Quorvane
