#pragma once

#include <memory>
#include <vector>

#include "base/Math.h"
#include "platform/audio/SoundBank.h"

namespace Platform {

enum class AudioOutput {
    Speakers,
    Loopback,  // Into memory, as fast as Render is called.
};

/// The open OpenAL device. Only one exists at a time; its buffers and sources must go before it does.
class AudioDevice {
public:
    static constexpr int LoopbackRate = 44100;

    /// Null when there is no such device.
    static std::unique_ptr<AudioDevice> Open(AudioOutput output);
    ~AudioDevice();

    void SetListener(Vec3 position, Quat rotation);
    /// Left and right samples in turn. Empty unless this is the loopback device.
    std::vector<float> Render(float seconds);

private:
    struct Handles;

    AudioDevice();

    std::unique_ptr<Handles> _handles;
    bool _isLoopback = false;
};

/// A clip on the device.
class AudioBuffer {
public:
    explicit AudioBuffer(const SoundClip& clip);
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

private:
    friend class AudioChannel;
    unsigned _name = 0;
};

/// One playing of a buffer.
class AudioChannel {
public:
    AudioChannel(const AudioBuffer& buffer, bool loop, float fullVolumeDistance);
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    void SetMix(float volume, float pitch);
    void SetPosition(Vec3 position);
    void Play();
    bool IsPlaying() const;

private:
    unsigned _name = 0;
};

}  // namespace Platform
