#pragma once

#include "battle_rules/server/Host.h"

namespace Moravel::Plugin {

/// A human player in the room, and the ships that it has yet to sail.
class Actor {
public:
    const int ActorNr;
    const std::string Nickname;
    const std::string UserId;
    const std::string BearerToken;
    std::string ProfileToken;
    int MapId = 0;
    bool MultiSpawn = false;
    bool BattleResultWasApplied = false;

    explicit Actor(const ActorInfo& info);

    /// The ships left to choose from, highest rank first.
    const std::vector<std::shared_ptr<ShipEntity>>& Ships() const { return _ships; }
    std::vector<int> ShipsIds() const;
    Bytes ShipsIdsAsBytes() const;
    /// Null until the first choice.
    const std::shared_ptr<ShipEntity>& CurrentShip() const { return _currentShip; }
    int AvailableSpawns() const { return _availableSpawns; }
    bool IsRespawn() const { return _isRespawn; }
    /// Offered a ship after a sinking, and not yet back on the water.
    bool IsChoosing() const { return _isChoosing; }

    /// Throws for a ship id that does not fit a byte.
    void SetShips(const std::vector<ShipEntity>& ships);
    /// Takes the ship out of the choice. Throws when it is not in it.
    void SetCurrentShip(int shipId);
    /// At most one spawn for each ship held.
    void SetAvailableSpawns(int count);
    /// Whether there was one to take.
    bool DecrementAvailableSpawns() { return --_availableSpawns >= 0; }
    void RemoveShip(const ShipEntity& ship);
    /// Opens a choice of ship, which `CloseChoice` ends.
    void SetRespawn() { _isRespawn = _isChoosing = true; }
    void CloseChoice() { _isChoosing = false; }

private:
    std::vector<std::shared_ptr<ShipEntity>> _ships;
    std::shared_ptr<ShipEntity> _currentShip;
    int _availableSpawns = 0;
    bool _isRespawn = false;
    bool _isChoosing = false;
};

}  // namespace Moravel::Plugin
