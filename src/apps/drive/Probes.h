#pragma once

#include <map>

#include "core/Game.h"
#include "core/ModelNames.h"
#include "model/json/JsonValue.h"

/// What a script can see of the running game. Looking changes nothing, and works at any stage of start-up.
namespace Quorvane::Probes {

/// The name of the UI root's state.
std::string State();
/// The game's copy of the player document; null before the log-in.
Models::JsonView Player();
/// The backend's copy.
Models::JsonValue StoredPlayer();
/// `ships`, and the player's own as `me`; `aim`, the ship that the battle camera is locked onto, if any.
Models::JsonValue Battle();
/// How the scene camera frames the ship on show in the port: `camera/fov`; `camera/ship`, the share of the screen that
/// the ship's bounds (hull, rig and flags) cover; `camera/above`, the share of its height above the ship's top;
/// `camera/flags`, whether every flag is wholly on screen. Null members where no ship is on show.
Models::JsonValue Port();
/// Where the player's own ship was, as [time, x, z], at the end of each frame of the last half minute in an online
/// room, by the room's server time: the moment that `Battle` gives as `time`.
Models::JsonValue Track();
/// Once a frame: keeps the course that `Track` gives, and starts tallying the hull damage that the rules credit to each
/// attacker, which `Battle` shows for each ship as `hurtBy`.
void FollowBattle();
bool IsInOnlineRoom();

/// The widgets bound to control keys, by "KEY ID".
std::map<std::string, Ref<Node>> Controls();

/// The path of the first difference between two documents, or nothing. The order of members does not count, nor a
/// moment between two times: the game replays a rule a little after the backend ran it.
std::optional<std::string> FirstDifference(Models::JsonView a, Models::JsonView b);

}  // namespace Quorvane::Probes
