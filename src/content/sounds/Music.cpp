/*
 * Turns chord and note tables into looping music and files it in the sound bank under the game's
 * music states. A tune holds one chord for each bar and a melody counted in beats; `Play` mixes
 * both into a looping track, and `Drums` makes a short pattern of its own. `AddMusic` passes
 * recipes to `Record`, so a clip is mixed when its recipe is called. Tune and drums stay separate
 * layers joined only by the beat, which the drums take from the tune they go with.
 */
#include "content/sounds/Sounds.h"

namespace Quorvane::Sounds {
namespace {

using namespace Platform;

const Timbre Flute{{1, 1}, {2, 0.2f}, {3, 0.1f}};
// The second partial lies just off the first, so the two drift in and out of step: at 220 Hz they
// beat about 0.9 times a second, which keeps a held chord moving.
const Timbre Strings{{1, 1}, {1.004f, 0.7f}, {2, 0.35f}, {3.007f, 0.15f}};

/// Every tune is in six-eight time.
constexpr int BeatsPerBar = 6;

// `Note` needs a step of 0 or more, since the remainder indexes the array. Step 4 is the third an
// octave up: 50 + 12 + 4 = 66 for `D`, 65 for `Dm`.
struct Chord {
    int root;
    bool minor = false;

    /// Up through the chord's notes: 0 is the root, 3 its octave.
    int Note(int step) const { return root + 12 * (step / 3) + std::array{0, minor ? 3 : 4, 7}[step % 3]; }
};
constexpr Chord D{50}, Dm{50, true}, C{48}, F{53}, G{43}, Gm{43, true}, A{45}, Am{45, true}, Bb{46}, Bm{47, true};

struct Note {
    /// 0 for a rest.
    int pitch;
    int beats;
};

struct Tune {
    float beat;
    /// One for each bar.
    std::vector<Chord> chords;
    /// May end before the chords do, which leaves the ear a rest.
    std::vector<Note> melody;
    Timbre lead;

    // The chords alone set the length: `Harbour` lasts 0.3 * 6 * 20 = 36 seconds. At least one
    // chord is needed, because a looping track wraps by its length.
    float Seconds() const { return beat * BeatsPerBar * static_cast<float>(chords.size()); }
};

SoundClip Play(const Tune& tune) {
    Track track(tune.Seconds(), 1, Track::Ending::Loop);
    const float bar = tune.beat * BeatsPerBar;
    float at = 0;
    for (const Chord& chord : tune.chords) {
        // Strings hold just the root and fifth; step 4 of the lute below brings the third. They
        // start to fade five sixths into the bar and ring on into the next, or from the last bar
        // into the first.
        for (const int step : {0, 2})
            track.Tone({.start = at, .gain = 0.1f, .attack = bar / 3, .hold = bar / 2, .decay = 0.2f},
                       {Pitch(chord.Note(step))}, Strings);
        track.Strike({.start = at, .gain = 0.4f, .attack = 0.01f, .decay = 0.4f}, Pitch(chord.root - 12), Lute);
        // One step for each beat: `at` reaches the next bar only while this list has `BeatsPerBar`
        // entries.
        for (const int step : {0, 2, 3, 4, 3, 2}) {
            track.Strike({.start = at, .gain = 0.2f, .decay = 0.25f}, Pitch(chord.Note(step)), Lute);
            at += tune.beat;
        }
    }
    at = 0;
    for (const auto& [pitch, beats] : tune.melody) {
        const float length = tune.beat * static_cast<float>(beats);
        // A rest still moves `at` on below; without this test it would sound as a real, very low
        // note.
        if (pitch)
            track.Tone({.start = at, .gain = 0.3f, .attack = 0.05f, .hold = length * 0.7f, .decay = 0.08f},
                       {Pitch(pitch)}, tune.lead, 0.004f);
        at += length;
    }
    return track.Reverberate(0.35f).Finish();
}

/// Two bars, to go round under a tune with that beat.
SoundClip Drums(float beat) {
    Track track(beat * 2 * BeatsPerBar, 1, Track::Ending::Loop);
    float at = 0;
    // Twelve accents fill the two bars. Those above 0.6 add a thump, on beats 1, 4, 7 and 10, and
    // a 0 leaves its beat silent.
    for (const float accent : {1.f, 0.f, 0.3f, 0.7f, 0.f, 0.3f, 1.f, 0.f, 0.3f, 0.7f, 0.4f, 0.5f}) {
        if (accent > 0.6f) track.Tone({.start = at, .gain = accent, .decay = 0.13f}, {130, 62, 0.03f});
        track.Hiss({.start = at, .gain = accent * 0.3f, .decay = 0.04f}, {1900});
        at += beat;
    }
    return track.Reverberate(0.2f).Finish();
}

// clang-format off
Tune Harbour() {
    return {0.3f, {D, G, D, A, Bm, G, A, D, G, D, Bm, A, D, G, A, D, D, Bm, G, A},
            {{69, 3}, {74, 2}, {76, 1}, {74, 2}, {71, 1}, {67, 3}, {66, 2}, {69, 1}, {74, 2}, {78, 1}, {76, 5}, {0, 1},
             {78, 2}, {76, 1}, {74, 2}, {71, 1}, {71, 2}, {74, 1}, {79, 3}, {76, 2}, {73, 1}, {69, 2}, {73, 1}, {74, 5}, {0, 1},
             {79, 3}, {78, 1}, {76, 1}, {74, 1}, {78, 3}, {69, 3}, {71, 2}, {74, 1}, {78, 2}, {74, 1}, {76, 5}, {0, 1},
             {69, 2}, {66, 1}, {69, 2}, {74, 1}, {71, 3}, {79, 3}, {78, 1}, {76, 1}, {74, 1}, {73, 2}, {76, 1}, {74, 6}}, Flute};
}

Tune Muster() {
    return {0.26f, {Dm, Dm, Bb, A}, {{0, 6}, {57, 2}, {62, 4}, {0, 6}, {61, 5}}, Horn};
}

Tune Engagement() {
    return {0.2f, {Dm, Dm, C, Dm, F, C, Bb, A, Gm, Dm, Bb, F, Gm, Dm, A, Dm, Dm, Am, Bb, C, Dm, Am, Bb, A},
            {{62, 2}, {62, 1}, {69, 3}, {67, 1}, {65, 1}, {64, 1}, {62, 3}, {60, 2}, {64, 1}, {67, 2}, {64, 1}, {62, 5}, {0, 1},
             {65, 2}, {69, 1}, {72, 3}, {72, 1}, {70, 1}, {69, 1}, {67, 3}, {70, 2}, {65, 1}, {62, 2}, {65, 1}, {64, 5}, {0, 1},
             {67, 3}, {70, 3}, {69, 4}, {65, 2}, {74, 3}, {70, 3}, {72, 4}, {69, 2},
             {70, 2}, {69, 1}, {67, 3}, {69, 2}, {65, 1}, {62, 3}, {64, 3}, {61, 3}, {62, 6}}, Horn};
}

Tune Reckoning() {
    return {0.34f, {Dm, Bb, F, C}, {}, Flute};
}

Tune Triumph() {
    return {0.22f, {D, D, G, A, D, G, A, D, D, G, D, A},
            {{62, 2}, {66, 1}, {69, 2}, {66, 1}, {74, 6}, {71, 2}, {74, 1}, {71, 2}, {67, 1}, {69, 6},
             {66, 2}, {69, 1}, {74, 3}, {76, 2}, {74, 1}, {71, 3}, {73, 2}, {69, 1}, {76, 3}, {74, 6}}, Horn};
}

Tune Lament() {
    return {0.38f, {Dm, Gm, Bb, A, Dm, Gm}, {{69, 4}, {65, 2}, {67, 3}, {70, 3}, {65, 3}, {62, 3}, {64, 3}, {61, 3}, {62, 6}}, Flute};
}
// clang-format on

}  // namespace

void AddMusic(SoundBank& bank) {
    const auto layer = [](std::vector<std::string> clips, float volume) {
        return SoundLayer{.clips = std::move(clips), .bus = MusicBus, .volume = volume, .loop = true, .fadeIn = 1.5f};
    };
    const auto add = [&](const std::string& state, Tune (*tune)(), float volume) -> SoundEvent& {
        // `tune` is captured by value because the recipe stays in the bank after this function
        // returns. The seed goes unused, as a tune has nothing random in it. "Port" yields the
        // clip "themePort_1".
        const auto clips = Record(bank, "theme" + state, [tune](uint64_t) { return Play(tune()); });
        return bank.states[{"State_Music", state}] = {.layers = {layer(clips, volume)}, .fadeOut = 1.5f};
    };
    const auto drums = [&](const char* name, float beat) {
        return layer(Record(bank, name, [beat](uint64_t) { return Drums(beat); }), 0.25f);
    };

    add("Port", Harbour, 0.25f);
    // Muster's four bars hold the two-bar pattern twice, so both loops come round together; an odd
    // number of bars would shift the drums at each turn.
    add("PreBattle", Muster, 0.2f).layers.push_back(drums("musterDrums", Muster().beat));
    // The drums come forward as the ships get fewer.
    add("Battle", Engagement, 0.18f).layers.emplace_back(drums("battleDrums", Engagement().beat)).volumeCurves = {
        {"RTPC_PlayersCount", Curve::Linear({{2, 1}, {10, 0.35f}})}};
    add("Results", Reckoning, 0.2f);
    add("Victory", Triumph, 0.28f);
    add("Defeat", Lament, 0.24f);
}

}  // namespace Quorvane::Sounds
