#pragma once

#include "base/Random.h"
#include "platform/audio/SoundBank.h"

namespace Quorvane {

/// When a sound comes and how it swells and dies. Times are in seconds.
struct Envelope {
    float start = 0;
    float gain = 1;
    float attack = 0.002f;
    /// How long it stays at full strength.
    float hold = 0;
    /// The time in which it falls to about a third.
    float decay = 0.2f;

    float Length() const { return attack + hold + 7 * decay; }
    float At(float time) const;
};

/// A frequency that glides from `from` to `to`, most of the way within `time` seconds.
struct Sweep {
    float from = 440;
    float to = from;
    float time = 0.1f;

    float At(float seconds) const;
};

/// The overtones of an instrument: each one's multiple of the pitch, and its strength.
using Timbre = std::vector<std::pair<float, float>>;

/// A mono recording that sounds are mixed into. Every sound of the game is made with one.
class Track {
public:
    enum class Ending { Cut, Loop };

    /// In a loop, what runs over the end goes on at the start.
    explicit Track(float seconds, uint64_t seed = 1, Ending ending = Ending::Cut);

    Random& Dice() { return _random; }

    /// Noise below a cut-off: rumble, blast, surf.
    Track& Rumble(Envelope envelope, Sweep cutOff);
    /// Noise around a centre; the higher `sharpness`, the more it rings.
    Track& Hiss(Envelope envelope, Sweep centre, float sharpness = 1);
    /// `vibrato` is a share of the pitch.
    Track& Tone(Envelope envelope, Sweep pitch, const Timbre& timbre = {{1, 1}}, float vibrato = 0);
    /// Something struck or plucked: its high overtones die first.
    Track& Strike(Envelope envelope, float pitch, const Timbre& timbre);
    /// Timber slipping and sticking, `rate` times a second.
    Track& Creak(Envelope envelope, Sweep rate, float resonance);
    /// Short snaps at random moments of `span` seconds: splinters, embers, drops.
    Track& Crackle(Envelope each, int count, float span, float lowest, float highest);

    /// Rounds the peaks off, which gives a blast its body.
    Track& Saturate(float drive);
    /// Adds echoes as from a wide bay.
    Track& Reverberate(float amount, float feedback = 0.6f);

    /// Scaled so that its loudest sample is `peak`.
    Platform::SoundClip Finish(float peak = 0.8f);

private:
    static constexpr int SampleRate = 22050;

    template <class Source>
    Track& Mix(const Envelope& envelope, Source source);
    void Normalise(float peak);

    std::vector<float> _samples;
    Random _random;
    Ending _ending;
};

/// The pitch of a note by its MIDI number: 60 is middle C.
float Pitch(int note);

}  // namespace Quorvane
