/*
 * Walks the game data and fails where an id, kind, path or position leads nowhere, or where a
 * table breaks a rule that other code counts on. References follows the raw JSON and tries its
 * rules on a real player, while the GameData tests loop over the typed collections. Many checks
 * join two tables, so a new ship, room or skin usually needs its counterpart elsewhere before they
 * pass. Lookups by at() throw on a missing entry and so fail the test as well.
 */
#include "ModelFixture.h"
#include "model/rules/BattleAwards.h"
#include "model/rules/RewardHelper.h"

#include <set>

// Checks the files of assets/data against each other and against what the screens and the backend take for granted.
namespace Moravel::Models {
namespace {

using namespace Rest::Contracts;
using ::Contracts::ShipCategory;

// Linear search by one projected field, such as an Id member or the result of a lambda; an empty
// list gives false.
template <class List, class Projection>
bool Has(const List& list, int value, Projection projection) {
    return std::ranges::find(list, value, projection) != list.end();
}

/// Follows every "type"d object of a collection to the ship, stock, skin or counter that it names.
class References : public ModelFixture {
protected:
    // Depth first: the nested values are checked before the object that holds them. An object
    // whose "type" is not a string is still searched but not treated as a rule.
    void Follow(JsonView json) {
        for (const JsonView element : json.Elements()) Follow(element);
        for (const auto& [key, member] : json.Members()) Follow(member);
        if (json.Find("type").IsString()) CheckRule(json, json.Find("type").AsString());
    }

private:
    void CheckRule(JsonView rule, const std::string& type) {
        // Maps the type of a rule to the player's stock, whose key is not always the same word:
        // {'type':'chest','kind':'gold'} must lead to an integer at chests/gold.
        static const std::map<std::string, std::string> stocks = {{"money", "money"},
                                                                  {"chest", "chests"},
                                                                  {"ammo", "ammo"},
                                                                  {"buff", "buffs"},
                                                                  {"consumable", "consumables"}};
        const auto text = [&](const char* key) { return Json::Convert<std::string>(rule.Find(key)); };
        const auto number = [&](const char* key) { return Json::Convert<int>(rule.Find(key)); };

        if (stocks.contains(type))
            EXPECT_TRUE(player.Find(stocks.at(type) + "/" + text("kind")).IsInteger()) << rule.Dump();
        if (rule.Find("model")) EXPECT_TRUE(GameData().ShipsMap.contains(number("model"))) << rule.Dump();
        if (rule.Find("reference")) EXPECT_TRUE(GameData().ReadAward<CounterPtr>(text("reference"))) << rule.Dump();
        // For this condition an integer at the path is enough; the other rules with a path also
        // have to pass a write.
        if (type == ConditionTypes::BattlesModulo) {
            EXPECT_TRUE(player.Find(text("path")).IsInteger()) << rule.Dump();
        } else if (rule.Find("path")) {
            // The write must reach its path, and survive the typed view, through which some rules write back.
            EXPECT_TRUE(Json::Convert<CounterPtr>(rule)->Change(player, 0).Success) << rule.Dump();
            // A path unknown to the typed player would be lost in this round trip, and the two
            // Find results would then differ.
            NewPlayer copy;
            copy.player.SetUser(Json::FromObject(player.Player()));
            EXPECT_EQ(copy.player.Find(text("path")), player.Find(text("path"))) << rule.Dump();
        }
    }
};

TEST_F(References, EveryRuleNamesSomethingThatExists) {
    const std::vector<std::string> names = CommonData::CollectionNames();
    // Pins the number of collections, so adding or removing one means changing this count too.
    EXPECT_EQ(names.size(), 38u);
    // The files are read raw because the typed classes skip members they do not know, and a
    // misspelt rule could vanish with them.
    for (const std::string& name : names) Follow(JsonValue::Parse(ReadFile(AssetPath("data/" + name + ".json"))));
}

TEST_F(References, EveryItemOnSaleCanBeBought) {
    // The highest level comes first so that conditions on the level do not stand in the way; Max
    // is a count, hence the - 1.
    player.Update("experience", GameData().Levels.at(GameData().Levels.Max - 1).Exp);
    for (const Shop* shop : {&GameData().Orders, &GameData().ShipyardShop}) {
        for (const auto& [name, item] : *shop) {
            // The stocks are refilled for each item, so an earlier purchase cannot make a later
            // one unaffordable.
            Set("money", "{'gold':99999,'silver':99999,'point':99999}");
            Set("chests", "{'gold':9999,'silver':9999,'vip':9999}");
            // The one item that must be refused is the current ship, which the player already
            // owns.
            EXPECT_EQ(item.Buy(player).Success, name != ShipItemName(player.Player().CurrentShip)) << name;
        }
    }
    // All purchases went to the same player, so equal sizes mean that each ship can be obtained
    // from the shops.
    EXPECT_EQ(player.Player().Ships.size(), GameData().ShipsMap.size());
    for (const ProductsType type : {ProductsType::Gold, ProductsType::Silver}) {
        for (const BankProduct& product : GameData().BankProducts.GetProductsOfType(type)) {
            EXPECT_EQ(GameData().Orders.at(product.ProductId).Reward->As<MoneyReward>()->Kind,
                      type == ProductsType::Gold ? "gold" : "silver");
        }
    }
    for (const char* name : {"repair_hull", "repair_sail", "buff_speed", "chest_silver", "chest_gold", "chest_vip"}) {
        EXPECT_TRUE(GameData().Orders.at(name).Price->As<MoneyPrice>()) << name;
    }
}

// The position in the list doubles as the effect index, so inserting an item in the middle shifts
// the ones after it and breaks the check.
void CheckSkins(int shipId, const char* kind, const std::vector<SkinItemData>& items,
                const std::vector<EffectData>& effects) {
    // Guards effects[i] below. A failed ASSERT leaves only this helper, and the caller goes on
    // with the next list.
    ASSERT_LE(items.size(), effects.size());
    for (int i = 0; i < std::ssize(items); ++i) {
        const auto& reward = *items[i].Reward->As<SkinReward>();
        EXPECT_EQ(std::tuple(reward.Ship, reward.Kind, reward.Effect), std::tuple(shipId, kind, i));
        EXPECT_EQ(items[i].Price->As<MoneyPrice>()->Value == 0, i == 0) << "only what a new ship owns is free";
        EXPECT_TRUE(effects[i].Effect->As<AndEffect>());
    }
}

TEST(GameData, EveryShipIsCompleteAndToScale) {
    const CommonData& data = GameData();
    ASSERT_EQ(data.ShipsMap.size(), 35u);
    EXPECT_EQ(data.ShipsMap.at(data.UserTemplate.CurrentShip).Name, "Divev");
    EXPECT_EQ(std::pair(data.EffectsData.Flags.size(), data.EffectsData.Skins.size()), std::pair(58ul, 18ul));

    // Ids must run from 0 to 34 without a gap, as at() throws on a missing one.
    for (int id = 0; id < 35; ++id) {
        const MoravelData& ship = data.ShipsMap.at(id);
        SCOPED_TRACE(ship.Name);
        EXPECT_NE(ship.Category, ShipCategory::Tutorial);
        EXPECT_TRUE(Has(data.NationsData, ship.NationId, &NationData::Id));
        EXPECT_TRUE(ship.SpeedReaction > 0 && ship.TurnReaction > 0);
        // Only the two ends are compared, which bounds the levels between them as long as the
        // speeds rise with the level.
        EXPECT_TRUE(ship.Sail.Levels.front().MaxSpeed >= 12 && ship.Sail.Levels.back().MaxSpeed <= 20);
        // The number of full left broadsides that sink an unimproved hull, kept between 3.0 and
        // 4.2. With damage 10 and 20 cannons a broadside does 200, so a hull of 720 gives 3.6.
        EXPECT_NEAR(ship.Hull[0]->Health / (ship.Main.Ft36.Damage.at(0).Value * ship.FiringSectors.Left.CannonCount),
                    3.6, 0.6);
        for (const auto& sector :
             {ship.FiringSectors.Front, ship.FiringSectors.Back, ship.FiringSectors.Left, ship.FiringSectors.Right}) {
            EXPECT_TRUE(sector.CannonCount > 0 && sector.StartAngle != sector.EndAngle);
        }
        for (const CannonData* cannon : {&ship.Main.Ft36, &ship.Main.Ft42, &ship.Support.Ft8, &ship.Support.Ft14}) {
            for (const char* stat : {"range", "damage", "reload"}) EXPECT_TRUE(cannon->GetPrice(stat, 1));
        }

        const ShopItem& item = data.ShipyardShop.at(ShipItemName(id));
        // Null unless the price is paid in chests, which the check below allows for ships 16, 17
        // and 18 alone.
        const auto* chests = item.Price->As<ChestPrice>();
        EXPECT_TRUE(item.Condition);
        EXPECT_EQ(item.Reward->As<ShipBuyReward>()->Model, id);
        EXPECT_EQ(chests ? chests->Kind : "", id == 16 ? "vip" : id == 17 ? "silver" : id == 18 ? "gold" : "");
        // The chest that pays for the ship must also hold it, and as the first ship reward that a
        // search finds.
        if (chests)
            EXPECT_EQ(RewardHelper::FindOneReward<ShipBuyReward>(data.Chests.at(chests->Kind).Reward)->Model, id);

        CheckSkins(id, "flags", data.SkinsData.at(id).Flags, data.EffectsData.Flags);
        CheckSkins(id, "skins", data.SkinsData.at(id).Skins, data.EffectsData.Skins);
    }
}

TEST(GameData, BotTablesLeadToLevelsThatExist) {
    const CommonData& data = GameData();
    for (const BotShipData& bot : data.BotShips) {
        const MoravelData& ship = data.ShipsMap.at(bot.Ship);
        // The upper bound of a bot's range is not drawn itself, so Max - 1 is the highest level
        // that a rising range reaches.
        EXPECT_TRUE(ship.Hull[bot.Hull.Max - 1] && ship.Sail[bot.Sail.Max - 1] && ship.Handweel[bot.Handweel.Max - 1]);
        for (const char* stat : {"range", "damage", "reload"}) {
            EXPECT_TRUE(ship.Main.Ft36.FindLevel(stat, bot.Main.Max - 1) &&
                        ship.Support.Ft8.FindLevel(stat, bot.Support.Max - 1));
        }
    }
    for (const BotRoomShips& room : data.BotRoomsData) {
        for (const int id : room.BotShipDataIds) EXPECT_TRUE(Has(data.BotShips, id, &BotShipData::Id));
    }
    // The first battle number not yet covered. The ranges must start at 0 and join without gap or
    // overlap: after 0 to 4 the next one has to begin at 5.
    int nextBattle = 0;
    for (const BotSettings& settings : data.BotSettings) {
        EXPECT_EQ(settings.MinBattleCount, std::exchange(nextBattle, settings.MaxBattleCount + 1));
        EXPECT_TRUE(Has(data.BotRespawnAbilityRules, settings.RespawnAbilityRuleId, &BotRespawnAbilityRuleData::Id));
        EXPECT_TRUE(Has(data.BotRespawnCategoryRules, settings.RespawnCategoryRuleId, &BotRespawnCategoryRuleData::Id));
    }
}

TEST(GameData, BattlesHaveWhatTheRulesIndexByPosition) {
    const CommonData& data = GameData();
    ASSERT_EQ(data.Modes.size(), 3u);
    // Compared as JSON, so the whole reward trees have to match and not just the pointers to them.
    EXPECT_EQ(Json::FromObject(data.Modes[0].Awards), Json::FromObject(data.Modes[2].Awards));
    for (const MoravelBattleModeData& mode : data.Modes) {
        // Fleet counts the ships of one side by class: 2 + 2 + 1 makes 5 a side and needs
        // MaxPlayers to be 10.
        EXPECT_EQ(2 * (mode.Fleet.at(0) + mode.Fleet.at(1) + mode.Fleet.at(2)), mode.MaxPlayers);
        EXPECT_EQ(BattleAwards::GetMoraleMult(mode), 1);
        for (const auto& pay : {mode.Awards.Main.Casual, mode.Awards.Main.Premium}) {
            // The damage reward has to stay at position 0; a reward put before it fails here even
            // if the list is otherwise complete.
            EXPECT_TRUE(pay->Rewards.at(0)->As<BattleDamageReward>());
            EXPECT_EQ(RewardHelper::FindOneReward<MoneyReward>(pay)->Kind, "gold");
        }
    }
    EXPECT_EQ(data.Maps.size(), 6u);
    for (const MapData& map : data.Maps) EXPECT_GE(std::ssize(map.SpawnPoints), data.Modes[0].MaxPlayers);
    for (int type = 1; type <= 4; ++type) {
        // A ball without speed is projected to 0, which matches none of the types 1 to 4, so each
        // type needs one that really flies.
        EXPECT_TRUE(Has(data.Cannonballs, type, [](const auto& ball) { return ball.Speed > 0 ? int(ball.Type) : 0; }));
    }
    const auto& consumables = data.Resources.Consumables;
    // Joining the names checks all three and their order at once.
    EXPECT_EQ(consumables.at(0).Name + consumables.at(1).Name + consumables.at(2).Name, "planksailclothspeedBuff");
}

TEST_F(References, ProgressTablesSuitTheirScreens) {
    const CommonData& data = GameData();
    for (int level = 1; level < data.Levels.Max; ++level) {
        // Strictly rising, since two levels with equal experience could not be told apart by a
        // player's total.
        EXPECT_GT(data.Levels.at(level).Exp, data.Levels.at(level - 1).Exp);
        for (const RewardPtr& reward : data.Levels.at(level).Reward->As<AndReward>()->Rewards)
            EXPECT_EQ(reward->Type, "money");
    }
    EXPECT_TRUE(Has(data.DailyAwards, data.UserTemplate.Awards.Daily.DailyId, &DailyGiftData::Id));
    for (const DailyGiftData& gift : data.DailyAwards) {
        // One reward for each day the counter can reach; a shorter list would leave the last days
        // without a gift.
        EXPECT_EQ(std::ssize(gift.Rewards), gift.DaysCounter.Maximum);
        for (const RewardPtr& reward : gift.Rewards) EXPECT_TRUE(reward->Type == "money" || reward->Type == "ship");
    }
    for (const char* name : {"damage", "kills", "wins"}) {
        const TopData& top = data.TopsData.at(name);
        // Called for what it does to the player and not for its result, so it has to come before
        // the look at top.Cache.
        top.GetValue(player);
        EXPECT_TRUE(player.Find(top.Cache).IsInteger() && top.Check(player)) << name;
    }
    for (const char* name : {"bronze", "silver", "gold", "vip"}) {
        const auto& roulette = *data.Chests.at(name).Reward->As<RouletteReward>();
        // Equal sizes mean that none of the rewards is withheld from a new player.
        EXPECT_EQ(roulette.GetVariants(player).size(), roulette.Rewards.size());
        EXPECT_TRUE(roulette.Rewards.at(0)->Children().at(0)->As<ShipBuyReward>());
        // A chest must not hand out another chest, at any depth that the search covers.
        EXPECT_FALSE(RewardHelper::FindOneReward<ChestReward>(data.Chests.at(name).Reward));
    }
}

TEST(GameData, TheShipyardBuildsEachShipByOneJobAndTheTutorialsAtOnce) {
    ASSERT_EQ(GameData().Shipyard.size(), 1u);
    const ShipyardResponse& yard = GameData().Shipyard[0];
    // Both sets exist to catch duplicates, as insert reports false in second for a value already
    // present.
    std::set<int> ships;
    std::set<Guid> ids;
    for (const auto& job : yard.Woods) {
        EXPECT_TRUE(ids.insert(job->Id).second);
        EXPECT_TRUE(Has(yard.Levels, job->Level, &ShipyardLevelResponse::Level));
        EXPECT_TRUE(job->StartPrice.Type == ShipyardPriceTypeResponse::Silver && job->StartPrice.Value > 0);
        EXPECT_LT(job->DelayTime, TimeSpan::FromDays(1));
        const auto* parts = dynamic_cast<const SparePartResponse*>(job.get());
        // A job that yields no spare parts has only the common checks to pass.
        if (!parts) continue;
        EXPECT_TRUE(GameData().ShipsMap.contains(parts->ShipId) && ships.insert(parts->ShipId).second);
        EXPECT_TRUE(Has(GameData().SparePartPrices, parts->ShipId, &SparePartPriceResponse::ShipId));
        EXPECT_EQ(parts->Rewards.at(0).Type, ShipyardPriceTypeResponse::SparePart);
        // Compares two truths: a single job covers the whole price for ship 24, and for the other
        // ships it must fall short.
        EXPECT_EQ(parts->Rewards.at(0).Value >= parts->TotalPrice.Value, parts->ShipId == 24);
    }
    // Without this the rule for ship 24 would hold unnoticed even if its job were gone.
    EXPECT_TRUE(ships.contains(24));
    // Each parts job added a different ship, so the one left over is the only job without parts.
    EXPECT_EQ(yard.Woods.size(), ships.size() + 1);
}

}  // namespace
}  // namespace Moravel::Models
