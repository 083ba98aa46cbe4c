/*
 * Builds ships, battle input and bot fleets and compares them with the tables their figures come
 * from. The Builders tests edit a player's document and build from it, while the BotFleets tests
 * need no player and draw from a seeded Random, so that their runs repeat.
 */
#include "ModelFixture.h"
#include "base/Random.h"
#include "model/builders/BattleEntityBuilder.h"
#include "model/builders/ShipDummy.h"

namespace Moravel::Models {
namespace {

using namespace BattleEntityBuilder;
using Builders = ModelFixture;

TEST_F(Builders, ARoomAdmitsEveryReadyShipUpToItsRank) {
    for (const auto& [id, ship] : GameData().ShipsMap) ShipBuyReward(id).Award(player);
    // Room 0 sets no rank limit, so all the ships awarded above take part.
    EXPECT_EQ(MakeBattleInput(0, player).Ships.size(), GameData().ShipsMap.size());
    for (const RoomSettings& room : GameData().RoomsSettings) {
        const auto admitted = [&](const auto& entry) { return entry.second.Rank <= std::ranges::max(room.Ranks); };
        EXPECT_EQ(std::ssize(MakeBattleInput(room.RoomNumber, player).Ships),
                  std::ranges::count_if(GameData().ShipsMap, admitted));
    }

    // A lease at 0 yields neither entity nor dummy; one with 3 battles left can be built but does
    // not count as bought.
    Set("ships/1/battles", "0");
    Set("ships/2/battles", "3");
    EXPECT_FALSE(MakeShipEntity(player, 1));
    EXPECT_FALSE(ShipDummyBuilder::MakeShipDummy(player, 1));
    EXPECT_FALSE(ShipDummyBuilder::MakeShipDummy(player, 2).value().IsBought());
    EXPECT_EQ(MakeBattleInput(0, player).Consumables->Plank, Int("consumables/plank"));
}

TEST_F(Builders, OnlyTheBattleShipCarriesItsSkinsEffect) {
    const MoravelData& data = GameData().ShipsMap.at(0);
    // The upgrade's time still lies ahead, so the hull counts as level 2, not 3. The gun figures
    // must come from the installed ft42 and not from the ft36 with its higher level.
    Set("ships/0/hull", "{'level':3,'time':'2030-01-01T00:00:00Z'}");
    Set("ships/0/main", "{'installed':'ft42','ft42':{'damage':{'level':2}},'ft36':{'damage':{'level':4}}}");
    Set("ships/0/skin", "1");

    const ShipDummy dummy = ShipDummyBuilder::MakeShipDummy(player, 0).value();
    EXPECT_EQ(dummy.Hull.Health, data.Hull[2]->Health);
    EXPECT_EQ(dummy.Main.Damage, data.Main.Ft42.Damage[2].Value);
    // With no support gun installed, Ft8 at level 0 applies, and its reload is divided by the
    // number of guns.
    EXPECT_EQ(dummy.Support.Reload, data.Support.Ft8.Reload[0].Value / data.Support.Count);

    const auto entity = MakeShipEntity(player, 0).value();
    EXPECT_GT(entity.Hull.Health, dummy.Hull.Health);
    // A dummy made from an entity takes over the health already raised by the skin.
    const ShipDummy inBattle = ShipDummyBuilder::MakeShipDummy(player, entity);
    EXPECT_EQ(std::tuple(inBattle.Hull.Health, inBattle.Name, inBattle.Skin),
              std::tuple(entity.Hull.Health, data.Name, 0));
    EXPECT_TRUE(inBattle.IsBought());
}

TEST(BotFleets, HoldEveryClassOfEachRankByGroupAndByRoom) {
    Random random(3);
    for (const RoomSettings& room : GameData().RoomsSettings) {
        const int rank = std::ranges::max(room.Ranks);
        // The first fleet is chosen by rank, with room 0. The second asks for rank 1, but the
        // highest rank of its room wins.
        for (const auto& fleet :
             {GenerateFleet(GameData(), rank, 0, random), GenerateFleet(GameData(), 1, room.RoomNumber, random)}) {
            ASSERT_EQ(fleet.size(), 3u) << rank;
            for (const auto& list : fleet) {
                EXPECT_EQ(list.size() % 2, 0u);
                for (const auto& item : list)
                    EXPECT_EQ(std::pair(item.Ship.Category, item.Ship.Rank), std::pair(list[0].Category, rank));
            }
        }
    }
    // An unknown room falls back to rank 1 whatever rank was asked for, and empty data gives an
    // empty fleet instead of an error.
    EXPECT_EQ(GenerateFleet(GameData(), 4, 99, random).at(0).at(0).Ship.Rank, 1);
    EXPECT_TRUE(GenerateFleet(CommonData(), 1, 0, random).empty());
}

TEST(BotFleets, LevelsStayBelowMaxAndAFaultyRecordNamesItsShip) {
    Random random(3);
    // The upper bound is left out, so {2, 3} has to give 2 on each draw, while equal bounds such
    // as {4, 4} give that level itself.
    for (int i = 0; i < 20; ++i) {
        const auto ship = GenerateShip(GameData(), {.Ship = 5, .Hull = {2, 3}, .Sail = {4, 4}}, random);
        EXPECT_EQ(ship.Hull.Health, GameData().ShipsMap.at(5).Hull[2]->Health);
        EXPECT_EQ(ship.Sail.Durability, GameData().ShipsMap.at(5).Sail[4]->Durability);
    }
    // An unknown ship, a reversed range and gun levels that do not exist must each throw, with the
    // ship's id at the head of the message.
    for (const BotShipData& bot :
         {BotShipData{.Ship = 99}, {.Ship = 5, .Hull = {3, 2}}, {.Ship = 5, .Main = {50, 51}}}) {
        try {
            GenerateShip(GameData(), bot, random);
            ADD_FAILURE();
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(fmt::format("shipId: {}; ", bot.Ship)));
        }
    }
}

}  // namespace
}  // namespace Moravel::Models
