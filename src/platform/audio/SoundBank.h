#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Curve.h"

namespace Platform {

/// Samples from -1 to 1, interleaved when there are two channels. Only mono clips can be placed in the world.
struct SoundClip {
    int sampleRate = 22050;
    int channels = 1;
    std::vector<float> samples;
};

/// Maps a parameter's value to a factor.
struct ParameterCurve {
    std::string parameter;
    Curve factor;
};

/// One sound that an event starts.
struct SoundLayer {
    std::vector<std::string> clips;  // One is drawn at random.
    /// It plays only when each of these switches of the emitter, or global states, has the given value.
    std::map<std::string, std::string> when;
    std::string bus;
    float volume = 1;
    float pitch = 1;
    float pitchSpread = 0;  // The pitch is drawn within this fraction either way.
    bool loop = false;
    float fadeIn = 0;  // Seconds.
    /// Metres up to which it is heard in full; at twice that it is half as loud. 0 plays it at the listener.
    float fullVolumeDistance = 0;
    std::vector<ParameterCurve> volumeCurves;
    std::vector<ParameterCurve> pitchCurves;
};

struct SoundEvent {
    std::vector<SoundLayer> layers;
    std::vector<std::string> stops;  // Events whose sounds on the same emitter fade out.
    float fadeOut = 0.25f;           // Seconds that this event's own sounds take to fade when they are stopped.
};

/// A group of sounds that share a volume.
struct SoundBus {
    struct Ducking {
        std::string group;
        std::string state;
        float volume = 1;
    };

    std::vector<ParameterCurve> volumeCurves;
    std::vector<Ducking> duckings;
};

/// Everything a game can be heard to do, by name.
struct SoundBank {
    /// Clips are made on a worker thread, and only when there is something to play them on.
    std::map<std::string, std::function<SoundClip()>> clips;
    std::map<std::string, SoundEvent, std::less<>> events;
    /// By group and state: what plays for as long as the state holds.
    std::map<std::pair<std::string, std::string>, SoundEvent> states;
    std::map<std::string, SoundBus> buses;
    /// The value of a parameter until it is set; 0 for one that is not listed.
    std::map<std::string, float, std::less<>> parameterDefaults;
};

}  // namespace Platform
