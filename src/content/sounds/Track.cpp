/*
 * Synthesises sounds sample by sample into one buffer. The sound methods build on `Mix`, which
 * runs a small generator under an envelope and adds the result, so layers pile up in any order.
 * `Saturate` and `Reverberate` rework what is already there and miss whatever is mixed in later;
 * `Finish` comes last and takes the buffer away. The noisy methods draw from one shared random
 * source, so reordering them changes the sound even with the same seed.
 */
#include "content/sounds/Track.h"

#include <algorithm>

namespace Quorvane {
namespace {

constexpr float Turn = 2 * Math::Pi;

/// A two-pole filter that stays stable while its frequency moves.
struct Filter {
    float low = 0, band = 0;

    /// `frequency` is a share of the sample rate.
    void Feed(float input, float frequency, float sharpness) {
        // The tangent shoots up towards half the sample rate, so the frequency is capped just
        // short of it.
        const float gain = std::tan(Math::Pi * std::min(frequency, 0.45f));
        band = (_bandState + gain * (input - _lowState)) / (1 + gain * (gain + 1 / sharpness));
        low = _lowState + gain * band;
        _bandState = 2 * band - _bandState;
        _lowState = 2 * low - _lowState;
    }

private:
    float _bandState = 0, _lowState = 0;
};

}  // namespace

float Pitch(int note) {
    return 440 * std::exp2(static_cast<float>(note - 69) / 12);
}

// An `attack` of 0 skips the first branch and its division. `decay` must be above 0, as even the
// hold divides by it.
float Envelope::At(float time) const {
    if (time < attack) return gain * Math::SmoothStep(0, 1, time / attack);
    return gain * std::exp(-std::max(time - attack - hold, 0.f) / decay);
}

// After `time` seconds about 37% of the way is left: a drum falling from 130 to 62 in 0.03 is then
// at 87.
float Sweep::At(float seconds) const {
    return from == to ? from : to + (from - to) * std::exp(-seconds / time);
}

Track::Track(float seconds, uint64_t seed, Ending ending)
    : _samples(static_cast<size_t>(seconds * SampleRate)), _random(seed), _ending(ending) {}

// Calls `source` once for each sample, in order, which lets sources carry a phase or filter state
// along. `start` must not be negative. A sound longer than a loop laps over itself.
template <class Source>
Track& Track::Mix(const Envelope& envelope, Source source) {
    const auto first = static_cast<size_t>(envelope.start * SampleRate);
    // At this length the envelope is down to e^-7, under a thousandth of its gain, so stopping
    // there makes no click.
    const auto count = static_cast<size_t>(envelope.Length() * SampleRate);
    for (size_t i = 0; i < count && (_ending == Ending::Loop || first + i < _samples.size()); ++i) {
        const float time = static_cast<float>(i) / SampleRate;
        _samples[(first + i) % _samples.size()] += envelope.At(time) * source(time);
    }
    return *this;
}

// A filter takes most of the noise's power away; the square roots give it back, so that gains compare.

Track& Track::Rumble(Envelope envelope, Sweep cutOff) {
    return Mix(envelope, [&, filter = Filter()](float time) mutable {
        const float frequency = cutOff.At(time) / SampleRate;
        filter.Feed(_random.Range(-1.f, 1.f), frequency, 0.7f);
        return filter.low * 0.4f / std::sqrt(frequency);
    });
}

Track& Track::Hiss(Envelope envelope, Sweep centre, float sharpness) {
    return Mix(envelope, [&, filter = Filter()](float time) mutable {
        const float frequency = centre.At(time) / SampleRate;
        filter.Feed(_random.Range(-1.f, 1.f), frequency, sharpness);
        // Sharpness is in the root because the band's peak grows with it faster than its width
        // shrinks: at 4 the noise comes out twice as loud as at 1.
        return filter.band * 0.4f / std::sqrt(frequency * sharpness);
    });
}

Track& Track::Tone(Envelope envelope, Sweep pitch, const Timbre& timbre, float vibrato) {
    return Mix(envelope, [&, phase = 0.0](float time) mutable {
        const float frequency = pitch.At(time) * (1 + vibrato * std::sin(Turn * 5.2f * time));
        // Adding up the phase keeps the wave unbroken while the pitch glides; frequency times time
        // would jump.
        phase += frequency / SampleRate;
        float sum = 0;
        for (const auto& [multiple, strength] : timbre) {
            const double turns = phase * multiple;
            // Overtones from 11025 Hz up cannot be held at this sample rate and would fold back as
            // false lower tones.
            if (frequency * multiple < SampleRate / 2.f)
                sum += strength * std::sin(Turn * static_cast<float>(turns - std::floor(turns)));
        }
        return sum;
    });
}

// Each overtone is a `Tone` of its own, since one envelope could not give them different decays. A
// multiple of 4 halves the decay.
Track& Track::Strike(Envelope envelope, float pitch, const Timbre& timbre) {
    for (const auto& [multiple, strength] : timbre) {
        Envelope overtone = envelope;
        overtone.gain *= strength;
        overtone.decay /= std::sqrt(multiple);
        Tone(overtone, {pitch * multiple});
    }
    return *this;
}

Track& Track::Creak(Envelope envelope, Sweep rate, float resonance) {
    return Mix(envelope, [&, phase = 0.f, body = Filter(), grain = Filter()](float time) mutable {
        // The random factor averages 1, so slips come unevenly but at `rate` overall.
        phase += rate.At(time) * _random.Range(0.f, 2.f) / SampleRate;
        const float slip = phase >= 1 ? _random.Range(0.5f, 1.f) : 0;
        phase -= std::floor(phase);
        body.Feed(slip, resonance / SampleRate, 9);
        grain.Feed(slip, 2.3f * resonance / SampleRate, 12);
        // A one-sample slip rings weaker the lower the resonance; this factor evens that out.
        return (body.band + grain.band / 4) * SampleRate / (Turn * resonance);
    });
}

Track& Track::Crackle(Envelope each, int count, float span, float lowest, float highest) {
    for (int i = 0; i < count; ++i) {
        Envelope snap = each;
        const float when = _random.Value();
        snap.start += when * span;
        // In a cut track later snaps get softer, down to a fifth at the end of `span`. A loop
        // stays even, or its seam would be heard.
        snap.gain *= _random.Range(0.25f, 1.f) * (_ending == Ending::Loop ? 1 : 1 - 0.8f * when);
        Hiss(snap, {_random.Range(lowest, highest)}, 4);
    }
    return *this;
}

// Scaling first makes `drive` the peak that meets the curve, however many layers there are. At 2,
// the peak becomes 0.96 and a sample half as high 0.76.
Track& Track::Saturate(float drive) {
    Normalise(drive);
    for (float& sample : _samples) sample = std::tanh(sample);
    return *this;
}

// Each line reads the dry copy, so the delays do not feed one another. Every round trip is dulled
// and scaled by `feedback`, which must stay below 1 for the echoes to die away.
Track& Track::Reverberate(float amount, float feedback) {
    constexpr float Delays[] = {0.071f, 0.113f, 0.167f, 0.229f};
    const std::vector<float> dry = _samples;
    for (const float delay : Delays) {
        std::vector<float> line(static_cast<size_t>(delay * SampleRate));
        float dulled = 0;
        // A loop goes round twice, so that its start hears the echoes of its end.
        const size_t unheard = _ending == Ending::Loop ? dry.size() : 0;
        for (size_t i = 0; i < unheard + dry.size(); ++i) {
            float& stored = line[i % line.size()];
            dulled += 0.3f * (stored - dulled);
            stored = dry[i % dry.size()] + feedback * dulled;
            if (i >= unheard) _samples[i - unheard] += amount * dulled / 2;
        }
    }
    return *this;
}

void Track::Normalise(float peak) {
    // Starts above zero so that a silent track does not divide by zero.
    float loudest = 1e-9f;
    for (const float sample : _samples) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : _samples) sample *= peak / loudest;
}

// A cut track fades to zero over its last sixth; a loop must not, or it would dip at each turn.
// Fading before `Normalise` keeps the peak exact.
Platform::SoundClip Track::Finish(float peak) {
    const size_t fade = _ending == Ending::Cut ? _samples.size() / 6 : 0;
    for (size_t i = 0; i < fade; ++i)
        _samples[_samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    Normalise(peak);
    return {.sampleRate = SampleRate, .samples = std::move(_samples)};
}

}  // namespace Quorvane
