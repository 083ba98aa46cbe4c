/*
 * Exercises a player document written by slash-separated paths and a static data store that reads
 * JSON collections. A write goes through Update, Change, Transaction or ApplyTransaction into the
 * document; reads come back by path or through the typed view that Player() gives. Subscribers to
 * the update, stats and error events record what a write announces. The static store tests need no
 * player and fill a CommonData by hand.
 */
#include "ModelFixture.h"

namespace Moravel::Models {
namespace {

using PlayerDocument = ModelFixture;

TEST(TransactionResults, CombineWithTheNewerWriteLastAndWinning) {
    const auto first = Parse<TransactionResult>("{'success':true,'message':'a','result':{'x':{},'x/y':1}}");
    const auto second = Parse<TransactionResult>("{'success':false,'result':{'x':2},'info':{'range':7}}");
    EXPECT_TRUE(first.Info.IsNull());
    // The text is compared, not the tree, so key order counts: 'x' stood first, but its newer
    // write moves it behind 'x/y'. The newer message wins even when unset, so 'a' becomes empty.
    EXPECT_EQ(Json::Serialize(first + second),
              Quoted("{'success':false,'result':{'x/y':1,'x':2},'info':{'range':7},'message':''}"));
    EXPECT_TRUE((first | second).Success);
    EXPECT_FALSE((second | second).Success);
}

TEST_F(PlayerDocument, ReadsShowTheLastWriteAboveAndBelowIt) {
    const StateShip& held = player.Player().Ships.at(0);
    EXPECT_EQ(player.Read<StateShip>("ships/0").Hull.Level, 0);
    Set("ships/0/hull", "{'level':2}");
    EXPECT_EQ(player.Read<StateShip>("ships/0").Hull.Level, 2);
    EXPECT_EQ(Int("ships/0/hull/level"), 2);

    // Writing the parent replaces what was written below it, so the level must read 4, not the
    // earlier 2.
    Set("ships/0", "{'hull':{'level':4}}");
    EXPECT_EQ(Int("ships/0/hull/level"), 4);
    // The view is refreshed in place: a reference taken before the writes stays valid and shows
    // the new level.
    EXPECT_EQ(&player.Player().Ships.at(0), &held);
    EXPECT_EQ(held.Hull.Level, 4);
    EXPECT_EQ(player.Player().Id, "player-1");
}

TEST_F(PlayerDocument, AnnouncesTheWriteThenEachLevelGained) {
    std::vector<std::string> heard;
    const auto updates = player.OnUpdate.Subscribe(
        [&](const std::string& path) { heard.push_back(fmt::format("{}@{}", path, player.Level())); });
    const auto stats = player.OnStatsUpdate.Subscribe([&] { heard.push_back("stats"); });

    // The write is heard while the level is still 0, then each level crossed, then the stats.
    // Falling back to 0 is heard at the old level 2 and brings no level notice.
    player.Update("experience", GameData().Levels.at(2).Exp);
    player.Update("experience", 0);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"experience@0", "level@1", "level@2", "stats", "experience@2", "stats"}));
    EXPECT_EQ(player.Level(), 0);
}

TEST_F(PlayerDocument, ANullIsWrittenUnannouncedAndTheViewFollowsIt) {
    Set("name", "'Anne'");
    EXPECT_EQ(player.Player().Name, "Anne");
    int heard = 0;
    const auto updates = player.OnUpdate.Subscribe([&](const std::string&) { ++heard; });
    const auto stats = player.OnStatsUpdate.Subscribe([&] { ++heard; });

    const TransactionResult written = player.Update("name", JsonValue());
    EXPECT_TRUE(written.Success);
    EXPECT_EQ(Json::Serialize(written.Result), "{\"name\":null}");
    player.ApplyTransaction(Parse<TransactionResult>("{'success':true,'result':{'experience':null}}"));
    EXPECT_EQ(heard, 0);
    // The key stays in the document, so Find gives a value that is present and null, while the
    // view shows an empty name.
    EXPECT_TRUE(player.Find("experience") && player.Find("experience").IsNull());
    EXPECT_EQ(player.Player().Name, "");
}

TEST_F(PlayerDocument, RefusedWritesChangeNothing) {
    const JsonValue before = player.Document();
    const auto nothing = [](std::optional<int>) { return std::optional<int>(); };
    EXPECT_EQ(player.Update("ships/7/flag", 3).Message, "Cant Update: Cannot set new value 3 to path = ships/7/flag");
    EXPECT_EQ(player.Update("a/b", JsonValue()).Message, "Cant Update: Cannot write null to path = a/b");
    EXPECT_EQ(player.Transaction<std::optional<int>>("money/gold", nothing).Message, "Transaction failed");
    // An empty path is refused here, though the overload without a path changes the whole
    // document.
    EXPECT_EQ(player.Transaction<std::optional<int>>("", nothing).Message, "Wrong path");
    EXPECT_FALSE(player.SetUser(Parse("[]")));
    player.ApplyTransaction(Parse<TransactionResult>("{'success':false,'result':{'money/gold':1}}"));
    EXPECT_EQ(player.Document(), before);
}

TEST_F(PlayerDocument, ChangesALeafOrTheWholeDocument) {
    EXPECT_EQ(player.Change<int>("money/shells", [](int value) { return value + 2; }), 2);
    EXPECT_EQ(Int("money/shells"), 2);
    player.Transaction<JsonValue>([](JsonValue whole) { return whole.Set("name", "Anne"); });
    EXPECT_EQ(player.Player().Name, "Anne");
}

TEST_F(PlayerDocument, ReportsADocumentThatDoesNotFitTheViewOnceAndNeverTrustsTheEmptyView) {
    std::vector<std::string> errors;
    const auto reports = player.OnError.Subscribe([&](const std::string& text) { errors.push_back(text); });
    EXPECT_TRUE(player.PlayerFits());
    // The document accepts the array, but the typed view cannot, and all of it empties, ships
    // included. PlayerFits tells this apart from a player without ships.
    Set("money", "[]");
    EXPECT_TRUE(player.Player().Ships.empty());
    EXPECT_FALSE(player.PlayerFits());
    EXPECT_EQ(errors, std::vector<std::string>{"money: expected an object"});

    Set("money", "{'gold':4}");
    EXPECT_TRUE(player.PlayerFits());
    EXPECT_EQ(player.Player().Money.Gold, 4);
    EXPECT_FALSE(player.Player().Ships.empty());
}

TEST(StaticDataStore, OrdersAndFiltersWhatItReads) {
    CommonData data;
    // Hands the store raw text, so that broken JSON fails there and not in Parse.
    const auto load = [&](const char* name, const std::string& text) { data.CacheCollection(name, Quoted(text)); };
    load("maps", "[{'id':2,'name':'a'},{'id':1},{'id':2,'name':'b'}]");
    load("bot_settings", "[{'maxBattleCount':100},{'maxBattleCount':10}]");
    load("battle_groups", "[{'number':1},{'number':2,'groups':['x']}]");
    load("lux_water_settings", "[{'osType':2}]");
    // The callback below turns down ship 4, ship 2 has no name and ship 3 no mass, which leaves
    // ship 1.
    load("ships",
         "[{'id':4,'name':'Unseen','mass':1},{'id':1,'name':'Kept','mass':1},{'id':2,'mass':1},{'id':3,'name':'Light'}"
         "]");
    data.VerifyStaticDataAndBuildMaps([](const MoravelData& ship) { return ship.Id != 4; });

    // Maps are sorted by id, and equal ids keep their order: 2a, 1, 2b becomes 1, 2a, 2b.
    EXPECT_EQ(data.Maps.at(1).Name + data.Maps.at(2).Name, "ab");
    EXPECT_EQ(data.DefaultBotSettings.value().MaxBattleCount, 100);
    EXPECT_EQ(data.BattleGroups.size(), 1u);
    EXPECT_FALSE(data.LuxWaterSettings);
    EXPECT_EQ(data.ShipsMap.size(), 1u);
    EXPECT_EQ(data.GetShipDataSafe("Kept"), &data.ShipsMap.at(1));
    EXPECT_FALSE(data.GetShipDataSafe(4));

    // A load that throws leaves the three earlier maps in place, even when its first entry is
    // readable.
    for (const char* broken : {"[{'id':1},{'id':[]}]", "[{'id':1}", ""}) EXPECT_THROW(load("maps", broken), JsonError);
    EXPECT_EQ(data.Maps.size(), 3u);
    EXPECT_NO_THROW(load("popups", ""));
    EXPECT_NO_THROW(load("weather", "?"));
}

TEST(StaticDataStore, ReadsKeptTreesByPath) {
    CommonData data;
    data.AddCollection("list", Parse("[{'id':9,'v':[5]},{'id':3}]"));
    data.AddCollection("awards/2", Parse("{'_id':1,'a':2}"));
    // In a list of objects with ids, the step after the name is an id, not a position: 9 finds the
    // first entry and 0 finds nothing. The items of 'v' have no id, so there 0 is a position.
    EXPECT_EQ(data.ReadPath("list/9/v/0").AsInteger(), 5);
    EXPECT_FALSE(data.ReadPath("list/0"));
    // Storing at index 2 fills 0 and 1 with null, and '_id' is dropped.
    EXPECT_EQ(JsonValue(data.GetCollection("awards")), Parse("[null,null,{'a':2}]"));
    EXPECT_EQ(data.ReadAward<int>("list/9/id"), 0);
}

}  // namespace
}  // namespace Moravel::Models
