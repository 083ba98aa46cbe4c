/*
 * Synthesises the sounds of battle and of a ship under way, and files them in the sound bank as
 * events. Small functions make a clip from a seed by stacking noise, tones and strikes on a track;
 * Record yields the clip lists, and Placed wraps such a list as a layer with its volume, reach,
 * pitch and switches. An event is a stack of layers, and some clips return in several events at
 * other pitches. Lasting sounds go through AddLoop, which files a start and a stop event.
 */
#include "content/sounds/Sounds.h"

namespace Quorvane::Sounds {
namespace {

using namespace Platform;
using Switches = std::map<std::string, std::string>;
constexpr auto Loop = Track::Ending::Loop;

SoundClip Blast(uint64_t seed, float size) {
    return Track(2.2f * size, seed)
        .Hiss({.gain = 0.7f, .decay = 0.015f}, {2600})
        .Rumble({.decay = 0.16f * size}, {3000 / size, 190 / size, 0.07f * size})
        .Tone({.gain = 1.1f, .decay = 0.17f * size}, {150 / size, 48 / std::sqrt(size), 0.05f})
        .Rumble({.gain = 0.3f, .attack = 0.08f, .decay = 0.55f * size}, {160, 70, 0.6f})
        .Saturate(2.5f)
        .Reverberate(0.35f)
        .Finish();
}

SoundClip ChainWhirr(uint64_t seed) {
    Track track(1, seed);
    // Makes eleven puffs from 0.05 to 0.65, their gain fading from 0.75 to 0.15 and their pitch
    // falling from 2525 to 1625. Ending before 0.8 also keeps the gain above zero.
    for (float at = 0.05f; at < 0.7f; at += 0.06f) {
        track.Hiss({.start = at, .gain = 0.8f - at, .attack = 0.02f, .decay = 0.02f}, {2600 - 1500 * at}, 6);
    }
    return track.Finish();
}

SoundClip Splinters(uint64_t seed) {
    Track track(0.9f, seed);
    // The track's own dice choose the pitch of the strike, so takes with different seeds do not
    // sound alike.
    return track.Strike({.decay = 0.09f}, track.Dice().Range(85.f, 125.f), Wood)
        .Rumble({.gain = 0.7f, .decay = 0.05f}, {2200, 400, 0.04f})
        .Crackle({.gain = 0.8f, .decay = 0.008f}, 22, 0.4f, 700, 3200)
        .Saturate(1.8f)
        .Finish();
}

SoundClip Splash(uint64_t seed) {
    return Track(1.3f, seed)
        .Tone({.gain = 0.6f, .decay = 0.05f}, {110, 260, 0.05f})
        .Hiss({.attack = 0.025f, .decay = 0.2f}, {900, 2600, 0.2f}, 0.7f)
        .Crackle({.start = 0.25f, .gain = 0.3f, .decay = 0.012f}, 25, 0.7f, 1500, 4000)
        .Finish();
}

SoundClip Thud(uint64_t seed) {
    return Track(0.9f, seed)
        .Rumble({.decay = 0.11f}, {900, 130, 0.05f})
        .Crackle({.gain = 0.25f, .decay = 0.01f}, 14, 0.5f, 500, 1800)
        .Finish();
}

SoundClip Tear(uint64_t seed) {
    return Track(0.5f, seed)
        .Creak({.attack = 0.01f, .decay = 0.09f}, {420, 150, 0.15f}, 1700)
        .Hiss({.gain = 0.4f, .decay = 0.07f}, {3000})
        .Finish();
}

SoundClip Crash(uint64_t seed) {
    return Track(1.8f, seed)
        .Strike({.decay = 0.22f}, 58, Wood)
        .Creak({.start = 0.08f, .attack = 0.1f, .hold = 0.3f, .decay = 0.2f}, {70, 22, 0.4f}, 260)
        .Crackle({.gain = 0.6f, .decay = 0.012f}, 40, 0.9f, 400, 2400)
        .Saturate(2)
        .Finish();
}

/// Overlapping swells of noise.
SoundClip Swells(uint64_t seed, float lowest, float highest) {
    constexpr float Seconds = 12;
    Track track(Seconds, seed, Loop);
    // The steps of 1.4 to 2.6 s are shorter than a rumble's attack and decay together, 2.8 s, so
    // one swell runs into the next. The 12 s hold five to nine of them.
    for (float at = 0; at < Seconds; at += track.Dice().Range(1.4f, 2.6f)) {
        const float gain = track.Dice().Range(0.6f, 1.f);
        track.Rumble({.start = at, .gain = gain, .attack = 1.8f, .decay = 1}, {lowest});
        // The hiss comes 0.9 s behind at half the gain and climbs to twice its starting pitch:
        // from 1200 to 2400 for the surf.
        track.Hiss({.start = at + 0.9f, .gain = gain / 2, .attack = 1, .decay = 0.8f}, {highest / 2, highest, 1}, 0.6f);
    }
    return track.Finish();
}

SoundClip Timbers(uint64_t seed, float seconds, float gap, float resonance) {
    Track track(seconds, seed, Loop);
    // `gap` must be above zero, or the loop never ends. A gap of 2.2 gives steps of 1.54 to 3.3 s,
    // so 11 s hold four to eight creaks.
    for (float at = 0; at < seconds; at += gap * track.Dice().Range(0.7f, 1.5f)) {
        // Braces evaluate from left to right, so the two draws keep their order and do not depend
        // on the compiler.
        const Sweep rate{track.Dice().Range(18.f, 45.f), track.Dice().Range(25.f, 90.f), 0.4f};
        track.Creak({.start = at, .attack = 0.25f, .hold = 0.2f, .decay = 0.12f}, rate,
                    resonance * track.Dice().Range(0.8f, 1.3f));
    }
    return track.Finish();
}

SoundClip Fire(uint64_t seed) {
    Track track(5, seed, Loop);
    // The ten rumbles start 0.5 s apart and take 0.8 s to rise and fade, so they overlap into a
    // steady roar under the crackle. The bound of 5 is the length of the track, and the two must
    // change together.
    for (float at = 0; at < 5; at += 0.5f)
        track.Rumble({.start = at, .gain = 0.25f, .attack = 0.4f, .decay = 0.4f}, {330});
    return track.Crackle({.decay = 0.004f}, 90, 5, 900, 5000).Finish();
}

SoundClip Bubbles(uint64_t seed) {
    Track track(4, seed, Loop);
    for (int i = 0; i < 110; ++i) {
        // Drawn once and used twice, so that a bubble rises to 1.8 times its own pitch, as from
        // 200 to 360.
        const float pitch = track.Dice().Range(110.f, 420.f);
        track.Tone({.start = track.Dice().Range(0.f, 4.f), .attack = 0.01f, .decay = 0.035f},
                   {pitch, pitch * 1.8f, 0.08f});
    }
    return track.Finish();
}

/// `count` even beats a loop.
SoundClip Beats(uint64_t seed, float seconds, int count, void (*beat)(Track&, float at)) {
    Track track(seconds, seed, Loop);
    // The last beat falls one step short of the end, where the first one returns: 6 beats in 2 s
    // fall at 0, 0.33 and so on to 1.67. One at 2 would double the beat at 0.
    for (int i = 0; i < count; ++i) beat(track, seconds * static_cast<float>(i) / static_cast<float>(count));
    return track.Finish();
}

void Hammer(Track& track, float at) {
    track.Strike({.start = at, .decay = 0.035f}, track.Dice().Range(330.f, 410.f), Wood);
}

void Ratchet(Track& track, float at) {
    track.Strike({.start = at, .decay = 0.012f}, track.Dice().Range(520.f, 600.f), Wood);
}

void Canvas(Track& track, float at) {
    track.Hiss({.start = at, .attack = 0.09f, .decay = 0.05f}, {500, 1900, 0.12f}, 1.5f);
}

void Heartbeat(Track& track, float at) {
    // One beat is a double stroke, the second softer and 0.24 s later. In a loop of 0.9 s this
    // makes about 67 beats a minute.
    track.Tone({.start = at, .attack = 0.01f, .decay = 0.06f}, {85, 52})
        .Tone({.start = at + 0.24f, .gain = 0.6f, .attack = 0.01f, .decay = 0.06f}, {75, 50});
}

/// `reach` is the distance up to which it is heard in full; the camera stands about 90 m from the player's ship.
SoundLayer Placed(std::vector<std::string> clips, float volume, float reach, Switches when = {}, float pitch = 1) {
    return {.clips = std::move(clips),
            .when = std::move(when),
            .bus = EffectsBus,
            .volume = volume,
            .pitch = pitch,
            .pitchSpread = 0.09f,
            .fullVolumeDistance = reach};
}

void AddLoop(SoundBank& bank, const std::string& name, std::vector<SoundLayer> layers) {
    // Sets both fields on the function's own copies, whatever the caller gave, and must run before
    // the layers are moved into the event.
    for (auto& layer : layers) {
        layer.loop = true;
        layer.fadeIn = 0.3f;
    }
    bank.events[name + "_Start"] = {.layers = std::move(layers), .fadeOut = 0.5f};
    // The stop event has no layers and only names its start event, so the two names must stay a
    // pair.
    bank.events[name + "_Stop"] = {.stops = {name + "_Start"}};
}

void AddGunnery(SoundBank& bank) {
    const auto cannon = Record(bank, "cannon", [](uint64_t seed) { return Blast(seed, 1); }, 3);
    const auto swivel = Record(bank, "swivel", [](uint64_t seed) { return Blast(seed, 0.4f); }, 2);
    const auto mortar = Record(bank, "mortar", [](uint64_t seed) { return Blast(seed, 1.4f); }, 2);
    const auto shot = [](const char* type) { return Switches{{"Switch_BulletType", type}}; };
    // More than one layer can match: a chain shot takes the cannon at a raised pitch and the whirr
    // together.
    bank.events["Weapon_Shot"].layers = {
        Placed(cannon, 0.5f, 70, shot("Normal")),
        Placed(cannon, 0.42f, 70, shot("Chain"), 1.15f),
        Placed(Record(bank, "chain", ChainWhirr), 0.2f, 70, shot("Chain")),
        Placed(mortar, 0.5f, 70, shot("Bomb")),
        Placed(swivel, 0.25f, 50, shot("Support")),
        // Premium guns, and those of a ship of the line, have a deeper voice under the first.
        Placed(mortar, 0.18f, 70, {{"Switch_BulletType", "Normal"}, {"Switch_WeaponClass", "Heavy"}}, 0.8f),
        Placed(mortar, 0.14f, 70, {{"Switch_BulletType", "Normal"}, {"Switch_ShipModel", "Heavy"}}, 0.65f),
    };

    const auto splinters = Record(bank, "splinters", Splinters, 3);
    const auto material = [](const char* name) { return Switches{{"Switch_Material", name}}; };
    // A bomb on the player's own ship meets three conditions at once: the splinters, the deeper
    // splinters and the mortar.
    bank.events["Weapon_Hit"].layers = {
        Placed(splinters, 0.4f, 130, material("Ship")),
        Placed(splinters, 0.25f, 0, {{"Switch_Material", "Ship"}, {"Switch_Player", "Player"}}, 0.6f),
        Placed(mortar, 0.25f, 100, {{"Switch_Material", "Ship"}, {"Switch_BulletType", "Bomb"}}, 1.3f),
        Placed(Record(bank, "tear", Tear, 2), 0.35f, 110, material("Sail")),
        Placed(Record(bank, "splash", Splash, 3), 0.25f, 70, material("Water")),
        Placed(Record(bank, "thud", Thud, 2), 0.35f, 80, material("Ground")),
    };

    const auto crash = Record(bank, "crash", Crash, 2);
    bank.events["Ship_Collision"].layers = {Placed(crash, 0.7f, 100)};
    bank.events["Ship_Explosion"].layers = {
        Placed(Record(bank, "magazine", [](uint64_t seed) { return Blast(seed, 2); }), 0.7f, 180),
        Placed(crash, 0.3f, 140, {}, 0.8f)};
}

void AddShipAndSea(SoundBank& bank) {
    const Switches own{{"Switch_Player", "Player"}};
    const auto timbers = Record(bank, "timbers", [](uint64_t seed) { return Timbers(seed, 11, 2.2f, 310); });
    // The shift of 7 keeps the wind from drawing the same swells as the surf below when both get
    // the same seed.
    const auto wind = Record(bank, "wind", [](uint64_t seed) { return Swells(seed + 7, 600, 1100); });

    SoundLayer strain = Placed(timbers, 0.3f, 0, own, 0.75f);
    // Silent on a straight course and full at 1 to either side; 0.5 gives half. The curves must be
    // set before the layers go into the list below, which copies them.
    strain.volumeCurves = {{"RTPC_ShipTurn", Curve::Linear({{-1, 1}, {0, 0}, {1, 1}})}};
    SoundLayer heart =
        Placed(Record(bank, "heart", [](uint64_t seed) { return Beats(seed, 0.9f, 1, Heartbeat); }), 0.45f, 0, own);
    // Silent at 0 and at 30, loudest at 1. Between 1 and 30 it falls evenly, so 15.5 gives half.
    heart.volumeCurves = {{"RTPC_PlayerHealth", Curve::Linear({{0, 0}, {1, 1}, {30, 0}})}};
    AddLoop(bank, "Ship_Ambients", {Placed(timbers, 0.16f, 50), strain, heart});
    AddLoop(bank, "Ship_Sails", {Placed(wind, 0.14f, 50)});
    AddLoop(bank, "Ship_TurnShipWheel",
            {Placed(Record(bank, "wheel", [](uint64_t seed) { return Beats(seed, 1, 7, Ratchet); }), 0.1f, 0)});
    AddLoop(bank, "Ship_Burn", {Placed(Record(bank, "fire", Fire), 0.35f, 60)});
    AddLoop(bank, "Ship_Sink",
            {Placed(Record(bank, "bubbles", Bubbles), 0.3f, 110), Placed(timbers, 0.45f, 130, {}, 0.5f)});

    AddLoop(bank, "Ability_RepairHulls",
            {Placed(Record(bank, "hammer", [](uint64_t seed) { return Beats(seed, 2, 6, Hammer); }), 0.25f, 0)});
    AddLoop(bank, "Ability_RepairSails",
            {Placed(Record(bank, "canvas", [](uint64_t seed) { return Beats(seed, 2, 4, Canvas); }), 0.2f, 0)});
    AddLoop(bank, "Ability_Mistral", {Placed(wind, 0.4f, 0, {}, 1.5f)});
    AddLoop(bank, "Ambients2d_Loop",
            {Placed(Record(bank, "surf", [](uint64_t seed) { return Swells(seed, 260, 2400); }), 0.17f, 0)});
}

}  // namespace

void AddBattle(SoundBank& bank) {
    AddGunnery(bank);
    AddShipAndSea(bank);
}

}  // namespace Quorvane::Sounds
