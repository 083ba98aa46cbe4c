#pragma once

#include <vector>

#include "core/ModelNames.h"
#include "model/ModelFwd.h"
#include "model/data/MapData.h"

/// Which battle room the player's fleet belongs in.
namespace Quorvane::RoomsHelper {

using RoomList = std::vector<Models::RoomSettings>;

/// Whether the player is still matched by their best ship's rank, in room 0.
bool UseMmg();
/// Of the ships that the player owns; 0 for none.
int HighestRank(const Models::State::Player& player);
/// The rooms that admit at least one of the player's ships.
RoomList GetAvailableRoomsForPlayer(const RoomList& rooms, const Models::State::Player& player);
bool CanChooseRoom(const RoomList& rooms, const Models::State::Player& player);
/// The lowest number; 0 while `UseMmg` holds or without rooms.
int GetDefaultRoomNumber(const RoomList& roomSettings);
/// One of the rooms for that rank at random, or else the default room.
int GetRoom(const RoomList& roomSettings, int maxRank);

}  // namespace Quorvane::RoomsHelper
