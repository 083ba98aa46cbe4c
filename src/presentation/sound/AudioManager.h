#pragma once

#include "core/Game.h"
#include "platform/audio/AudioEngine.h"

namespace Quorvane {

/// The player's two volumes, and the registration of sound sources.
// TODO: the volumes and the emitter component.
class AudioManager {
public:
    void SetCurrentSoundVolume() {}
    void SetCurrentMusicVolume() {}
    AudioResult Register(Node& emitter, std::string_view nameInProfiler = {}) {
        return Host().Get<AudioEngine>().Register(emitter, nameInProfiler);
    }
    AudioResult UnRegister(Node& emitter) { return Host().Get<AudioEngine>().Unregister(emitter); }
};

}  // namespace Quorvane
