/*
 * Synthesises the sounds of menus, purchases and rewards, and binds them to interface events. The
 * clip functions ignore their seed, so a clip has no varied takes; Record yields the clip lists,
 * and one helper gives the same clips, volume and pitch to a group of event names. The knock
 * serves many buttons, told apart by pitch and volume.
 */
#include "content/sounds/Sounds.h"

namespace Quorvane::Sounds {
namespace {

using namespace Platform;

SoundClip Knock(uint64_t) {
    return Track(0.16f).Strike({.decay = 0.018f}, 620, Wood).Finish();
}

SoundClip Latch(uint64_t) {
    return Track(0.35f)
        .Strike({.decay = 0.02f}, 300, Wood)
        .Strike({.start = 0.07f, .gain = 0.5f, .decay = 0.03f}, 1150, Bell)
        .Finish();
}

SoundClip Page(float from, float to) {
    return Track(0.35f).Hiss({.attack = 0.06f, .decay = 0.045f}, {from, to, 0.08f}, 1.3f).Finish();
}

SoundClip Coins(uint64_t) {
    Track track(0.7f);
    // The gain falls from 1 for the first coin to 0.48 for the last, at 0.26 s. A coin at 0.5 or
    // later would have no gain left.
    for (const float at : {0.f, 0.06f, 0.1f, 0.17f, 0.26f})
        track.Strike({.start = at, .gain = 1 - 2 * at, .decay = 0.06f}, track.Dice().Range(1900.f, 2700.f), Bell);
    return track.Finish();
}

SoundClip ShipsBell(uint64_t) {
    return Track(2)
        .Strike({.decay = 0.45f}, Pitch(74), Bell)
        .Strike({.start = 0.22f, .decay = 0.5f}, Pitch(74), Bell)
        .Reverberate(0.2f)
        .Finish();
}

SoundClip Lid(uint64_t) {
    return Track(1)
        .Strike({.decay = 0.03f}, 900, Bell)
        .Creak({.start = 0.1f, .attack = 0.15f, .hold = 0.25f, .decay = 0.08f}, {30, 110, 0.3f}, 520)
        .Finish();
}

/// The ticks of a wheel that runs down.
SoundClip Roulette(uint64_t) {
    Track track(4);
    // The gap is added before it grows by 7 percent, so the ticks start 0.045 s apart and end
    // about 0.26 s apart. That makes 28 ticks, the last near 3.35 s, inside the 4 s track.
    for (float at = 0, gap = 0.045f; at < 3.4f; at += gap, gap *= 1.07f)
        track.Strike({.start = at, .decay = 0.012f}, 880, Wood);
    return track.Finish();
}

/// Each note rings on under the next.
std::function<SoundClip(uint64_t)> Flourish(std::vector<int> notes, float step, bool horns) {
    // Captures by value, because the notes must live on in the returned function after Flourish
    // has ended.
    return [=](uint64_t) {
        // Four notes at a step of 0.14 give 2.06 s; the extra 1.5 lets the last note ring out.
        Track track(step * static_cast<float>(notes.size()) + 1.5f);
        float at = 0;
        for (const int& note : notes) {
            track.Strike({.start = at, .gain = 0.6f, .decay = 0.3f}, Pitch(note + 12), Bell);
            // Compares addresses, not values, so that only the last note is held for 0.45 s even
            // if its pitch occurs earlier. The loop must therefore take the notes by reference.
            const float hold = &note == &notes.back() ? 0.45f : step / 2;
            if (horns)
                track.Tone({.start = at, .attack = 0.03f, .hold = hold, .decay = 0.12f}, {Pitch(note)}, Horn, 0.003f);
            at += step;
        }
        return track.Reverberate(0.3f).Finish();
    };
}

}  // namespace

void AddInterface(SoundBank& bank) {
    const auto add = [&](const std::vector<std::string>& clips, float volume, float pitch,
                         std::initializer_list<const char*> events) {
        // The names become strings here, because a literal and a bare character pointer cannot be
        // joined with +.
        for (const std::string event : events) {
            // Assigning replaces the layers, so an event listed twice would keep only its last
            // sound.
            bank.events["UI_" + event].layers = {
                {.clips = clips, .bus = InterfaceBus, .volume = volume, .pitch = pitch}};
        }
    };
    const auto knock = Record(bank, "knock", Knock);
    const auto latch = Record(bank, "latch", Latch);
    const auto bell = Record(bank, "bell", ShipsBell);

    add(knock, 0.3f, 1,
        {"ClickButton", "ClicButton", "ClickAd", "ClickFeedback", "ClickMenu", "ClickProfile", "ClickSettings",
         "ClickShipyard", "ClickShop", "ClickTourney", "ClickBattleStat"});
    add(knock, 0.25f, 1.3f, {"ClickTab", "ClickCheckbox", "ClickSet", "ClickFeedbackList", "ClickTourneyList"});
    add(knock, 0.12f, 1.8f, {"ClickSetSlider"});
    add(knock, 0.3f, 0.75f, {"ClickBack", "ClickShip"});
    add(knock, 0.3f, 0.4f, {"SetTabNull", "WeaponNull"});
    add(latch, 0.3f, 1, {"ClickBattleAbility", "ClickBattleAmmo", "ClickBattleZoom"});
    add(latch, 0.35f, 0.7f, {"WeaponReload"});
    add(bell, 0.3f, 1, {"ClickBattle", "ClickBattleStart"});
    // The direction of the sweep tells the two apart: it rises from 600 to 2200 for opening and
    // falls from 2000 to 500 for closing.
    add(Record(bank, "open", [](uint64_t) { return Page(600, 2200); }), 0.16f, 1, {"WindowOpen"});
    add(Record(bank, "close", [](uint64_t) { return Page(2000, 500); }), 0.14f, 1, {"WindowClose", "CloseWindow"});
    add(Record(bank, "coins", Coins), 0.25f, 1, {"ClickBuy"});
    add(Record(bank, "sparkle", Flourish({74, 81}, 0.07f, false)), 0.2f, 1,
        {"ClickStar", "ClickOffer", "ClickPatent", "ClickPremium"});
    add(Record(bank, "lid", Lid), 0.4f, 1, {"ChestOpen"});
    add(Record(bank, "roulette", Roulette), 0.25f, 1, {"ChestRoulette"});
    add(Record(bank, "treasure", Flourish({62, 66, 69, 74, 78, 81}, 0.07f, false)), 0.35f, 1, {"ChestReward"});
    add(Record(bank, "promotion", Flourish({62, 66, 69, 74}, 0.14f, true)), 0.4f, 1, {"LevelUp"});
    add(Record(bank, "launch", Flourish({57, 62, 57, 62, 66, 69}, 0.15f, true)), 0.4f, 1, {"BuyShip"});
    add(Record(bank, "prize", Flourish({57, 62}, 0.13f, true)), 0.35f, 1, {"BattleKill"});
}

}  // namespace Quorvane::Sounds
