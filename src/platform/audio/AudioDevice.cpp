/*
 * Wraps OpenAL: a device with its context, buffers that hold samples, and sources that play them.
 * Opening makes the context current, and the buffer and source calls act on whichever context is
 * current, so a device must be open before any of them is built. Positions and directions are
 * flipped along z on their way in. A loopback device sends nothing to the speakers; its sound is
 * fetched with Render.
 */
#include "platform/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>

namespace Platform {
namespace {

/// OpenAL's space is right-handed.
Vec3 Mirrored(Vec3 vector) {
    // Flipping one axis switches the handedness, so (1, 2, 3) goes in as (1, 2, -3).
    return {vector.x, vector.y, -vector.z};
}

}  // namespace

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

AudioDevice::AudioDevice() : _handles(std::make_unique<Handles>()) {}

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioOutput output) {
    // Pairs of attribute and value, closed by a 0. They ask for stereo floats, the layout that
    // Render sizes its buffer for.
    constexpr std::array<ALCint, 7> LoopbackFormat{ALC_FORMAT_CHANNELS_SOFT,
                                                   ALC_STEREO_SOFT,
                                                   ALC_FORMAT_TYPE_SOFT,
                                                   ALC_FLOAT_SOFT,
                                                   ALC_FREQUENCY,
                                                   LoopbackRate,
                                                   0};
    std::unique_ptr<AudioDevice> device(new AudioDevice);
    Handles& handles = *device->_handles;
    device->_isLoopback = output == AudioOutput::Loopback;
    handles.device = device->_isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!handles.device) return nullptr;
    handles.context = alcCreateContext(handles.device, device->_isLoopback ? LoopbackFormat.data() : nullptr);
    // On an early return the half-built device is destroyed, and its destructor frees just the
    // handles that were set.
    if (!handles.context || !alcMakeContextCurrent(handles.context)) return nullptr;
    return device;
}

AudioDevice::~AudioDevice() {
    if (_handles->context) {
        // A context should not be current when it is destroyed, and a device can be closed only
        // after its contexts are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_handles->context);
    }
    if (_handles->device) alcCloseDevice(_handles->device);
}

void AudioDevice::SetListener(Vec3 position, Quat rotation) {
    const Vec3 place = Mirrored(position);
    const Vec3 forward = Mirrored(rotation * Math::Forward);
    const Vec3 up = Mirrored(rotation * Math::Up);
    // OpenAL wants the forward vector first and then up, as six floats in a row.
    const std::array orientation{forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, place.x, place.y, place.z);
    alListenerfv(AL_ORIENTATION, orientation.data());
}

std::vector<float> AudioDevice::Render(float seconds) {
    if (!_isLoopback) return {};
    // A frame is one sample for each ear: 0.5 seconds make 22050 frames, or 44100 floats.
    const int frames = Math::RoundToInt(seconds * LoopbackRate);
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(_handles->device, samples.data(), frames);
    return samples;
}

AudioBuffer::AudioBuffer(const SoundClip& clip) {
    alGenBuffers(1, &_name);
    // The size is in bytes over both channels. OpenAL copies the samples, so the clip need not
    // outlive this call.
    alBufferData(_name, clip.channels == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(float)), clip.sampleRate);
}

AudioBuffer::~AudioBuffer() {
    alDeleteBuffers(1, &_name);
}

AudioChannel::AudioChannel(const AudioBuffer& buffer, bool loop, float fullVolumeDistance) {
    alGenSources(1, &_name);
    alSourcei(_name, AL_BUFFER, static_cast<ALint>(buffer._name));
    alSourcei(_name, AL_LOOPING, loop);
    if (fullVolumeDistance > 0) {
        alSourcef(_name, AL_REFERENCE_DISTANCE, fullVolumeDistance);
    } else {
        // The position now counts from the listener, and its default of zero keeps the sound there
        // wherever the listener goes.
        alSourcei(_name, AL_SOURCE_RELATIVE, AL_TRUE);
    }
}

AudioChannel::~AudioChannel() {
    alDeleteSources(1, &_name);
}

void AudioChannel::SetMix(float volume, float pitch) {
    // OpenAL refuses negative values and would leave the old setting in force.
    alSourcef(_name, AL_GAIN, std::max(volume, 0.f));
    alSourcef(_name, AL_PITCH, std::max(pitch, 0.f));
}

void AudioChannel::SetPosition(Vec3 position) {
    const Vec3 place = Mirrored(position);
    alSource3f(_name, AL_POSITION, place.x, place.y, place.z);
}

void AudioChannel::Play() {
    alSourcePlay(_name);
}

bool AudioChannel::IsPlaying() const {
    ALint state = AL_STOPPED;
    alGetSourcei(_name, AL_SOURCE_STATE, &state);
    // A source that was not started yet, or is paused, also counts as not playing.
    return state == AL_PLAYING;
}

}  // namespace Platform
