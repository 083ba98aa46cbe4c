/*
 * Builds the descriptive view of a ship, either from the player's saved state or from a ship
 * already in battle. FillShipDummy adds the template's description and the holding; the stats come
 * from FillShip in the first case and from the entity in the second.
 */
#include "model/builders/ShipDummy.h"

#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "model/builders/BattleEntityBuilder.h"

namespace Moravel::Models::ShipDummyBuilder {

std::optional<ShipDummy> MakeShipDummy(const PlayerData& player, int shipId) {
    const StateShip* state = player.Player().FindShip(shipId);
    // Only a Battles value of 0 rules the ship out here, so a bought ship passes like a leased
    // one.
    const MoravelData* data = state && state->Battles != 0 ? player.Common().GetShipDataSafe(shipId) : nullptr;
    if (!data) return std::nullopt;
    return MakeShipDummy(player, *data, *state, shipId);
}

ShipDummy MakeShipDummy(const PlayerData& player, const MoravelData& data, const StateShip& state, int id) {
    ShipDummy dummy;
    // Set by hand, since neither of the two fill functions touches the id.
    dummy.Id = id;
    FillShipDummy(data, state, dummy);
    BattleEntityBuilder::FillShip(player, data, state, dummy);
    return dummy;
}

ShipDummy MakeShipDummy(const PlayerData& player, const ::Contracts::ShipEntity& entity) {
    const MoravelData* data = player.Common().GetShipDataSafe(entity.Id);
    if (!data) throw std::out_of_range(fmt::format("There is no ship with the id {}", entity.Id));
    StateShip owned;
    owned.Battles = StateShip::Owned;

    ShipDummy dummy(entity);
    dummy.FiringSectors = data->FiringSectors;
    FillShipDummy(*data, owned, dummy);
    return dummy;
}

void FillShipDummy(const MoravelData& data, const StateShip& state, ShipDummy& ship) {
    ship.Battles = state.Battles;
    ship.Flag = state.Flag;
    ship.Skin = state.Skin;
    ship.Flags = state.Flags;
    ship.Skins = state.Skins;

    ship.Category = data.Category;
    ship.Rank = data.Rank;
    ship.Name = data.Name;
    ship.Info = data.Info;
    ship.Template = data.Template;
    ship.Gunbattery = data.Main.Gunbattery;
    ship.SupportCount = data.Support.Count;
    ship.SpeedReaction = data.SpeedReaction;
    ship.TurnReaction = data.TurnReaction;
    ship.Mass = data.Mass;
    ship.SpeedAcceleration = data.SpeedAcceleration;
    ship.TurnAcceleration = data.TurnAcceleration;
}

}  // namespace Moravel::Models::ShipDummyBuilder
