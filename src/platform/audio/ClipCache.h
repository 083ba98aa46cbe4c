#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/audio/AudioDevice.h"

namespace Platform {

/// Makes a bank's clips ahead of time on a worker thread, and puts each on the device when it is first played.
class ClipCache {
public:
    explicit ClipCache(const SoundBank& bank);

    /// Makes the clip now when the worker has not got to it. Throws for an unknown name.
    const AudioBuffer& Get(const std::string& name);

private:
    struct Entry {
        void Make();

        std::function<SoundClip()> make;
        std::once_flag made;
        SoundClip clip;
        std::unique_ptr<AudioBuffer> buffer;
    };

    std::map<std::string, Entry> _entries;
    std::jthread _worker;  // Last, so that it ends before the entries do.
};

}  // namespace Platform
