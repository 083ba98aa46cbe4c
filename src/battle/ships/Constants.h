/*
 * Gathers the names and timings that ship code shares. The strings are keys matched by their exact
 * text, so changing one here breaks the lookup wherever the other side still uses the old text.
 * The delay functions turn the bounds below into random pauses, drawn from the host's random
 * source.
 */
#pragma once

#include <string_view>

#include "core/Game.h"

namespace Quorvane::Constants {

// Keys of a room player's properties.
constexpr const char* Prop_Profile = "Profile";
constexpr const char* Prop_Ship = "ship";
constexpr const char* Prop_Level = "level";
constexpr const char* Prop_MainPremium = "main_prem";
constexpr const char* Prop_SupportPremium = "sup_prem";
constexpr const char* Prop_ShipFlag = "ship_flag";
constexpr const char* Prop_ShipSails = "ship_sails";

// Gun mounts.
constexpr const char* GunsMainNormal = "ft36";
constexpr const char* GunsMainPremium = "ft42";
constexpr const char* GunsSupportNormal = "ft8";
constexpr const char* GunsSupportPremium = "ft14";

// Material properties.
constexpr std::string_view Shader_Color = "_Color";
constexpr std::string_view Shader_MainTex = "_MainTex";
constexpr std::string_view Shader_Cutoff = "_Cutoff";

constexpr int MinShootDistance = 5;

// Pauses in a volley, in seconds.
constexpr float SquadShootDelay = 0;
// These bounds are wide, so the guns of a broadside fire raggedly and not as one.
constexpr float GunShootDelayMin = 0.01f;
constexpr float GunShootDelayMax = 0.8f;
constexpr float GunFirstShootDelayMin = 0;
constexpr float GunFirstShootDelayMax = 0.2f;
constexpr float SupportGunShootDelayMin = 0.2f;
constexpr float SupportGunShootDelayMax = 0.5f;

// Draws anew at each call, so ask once per gun and keep the value; a second call gives another
// pause.
inline float GunShootDelay() {
    return Host().GetRandom().Range(GunShootDelayMin, GunShootDelayMax);
}

// Much shorter than the later pauses, at most 0.2 seconds, so a volley starts soon after the
// order.
inline float GunFirstShootDelay() {
    return Host().GetRandom().Range(GunFirstShootDelayMin, GunFirstShootDelayMax);
}

// Support guns have a longer minimum than the main ones, 0.2 against 0.01 seconds, and so fire
// more evenly.
inline float SupportGetGunShootDelay() {
    return Host().GetRandom().Range(SupportGunShootDelayMin, SupportGunShootDelayMax);
}

}  // namespace Quorvane::Constants
