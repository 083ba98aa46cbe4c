#pragma once

#include "content/sounds/Track.h"

namespace Quorvane {

class ViewData;

/// Everything that the game can be heard to do. Clips are synthesised when a sound device opens.
Platform::SoundBank MakeSoundBank();
/// Gives the registry its pooled one-shot sounds.
void FillSoundAssets(ViewData& views);

/// The three parts of the bank.
namespace Sounds {

inline constexpr char EffectsBus[] = "effects";
inline constexpr char InterfaceBus[] = "interface";
inline constexpr char MusicBus[] = "music";

void AddBattle(Platform::SoundBank& bank);
void AddInterface(Platform::SoundBank& bank);
void AddMusic(Platform::SoundBank& bank);

/// Records `takes` versions of a clip, each from its own seed, and answers their names.
std::vector<std::string> Record(Platform::SoundBank& bank, const std::string& name,
                                std::function<Platform::SoundClip(uint64_t seed)> make, int takes = 1);

inline const Timbre Bell{{1, 1}, {2, 0.55f}, {2.76f, 0.4f}, {4.07f, 0.22f}, {5.4f, 0.12f}};
inline const Timbre Wood{{1, 1}, {2.57f, 0.45f}, {4.64f, 0.2f}};
inline const Timbre Lute{{1, 1}, {2, 0.6f}, {3, 0.35f}, {4, 0.18f}, {5, 0.1f}};
inline const Timbre Horn{{1, 1}, {2, 0.7f}, {3, 0.45f}, {4, 0.25f}, {5, 0.12f}, {6, 0.06f}};

}  // namespace Sounds
}  // namespace Quorvane
