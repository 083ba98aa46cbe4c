/*
 * Feeds short texts to the JSON reader and writer, the REST contracts and the path functions, and
 * pins the exact output, value or error message. Parse and Quoted let the texts use single quotes
 * in place of double ones. The two profiles differ in how they treat nulls, map keys and
 * fractions, so a test that names no profile speaks for Shared. Expected strings also fix the
 * order of members, which makes them sensitive to a reordered JSON_MEMBERS list.
 */
#include "ModelFixture.h"
#include "model/json/DataPath.h"
#include "model/json/Serializers.h"
#include "model/rest/AuthContracts.h"

namespace Moravel::Models {
namespace {

using namespace Rest::Contracts;

// The member names cover the hard cases of camel case: several words in one, and an ID that must
// become id and not iD.
struct Sample {
    int MaxShowAmount = 5;
    int ID = 0;
    std::optional<std::string> Note;
    std::map<std::string, float> Shares;
    JSON_MEMBERS(MaxShowAmount, ID, Note, Shares)
};

// Gives the message of a JsonError as a value that can be compared. Other exceptions pass through
// and fail the test.
template <class T>
std::string ErrorOf(const std::string& text, JsonProfile profile = JsonProfile::Shared) {
    try {
        Parse<T>(text, profile);
    } catch (const JsonError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Json, WritesCamelCaseInOrderAndNullsOnlyWithTheDefaults) {
    const Sample sample{.Shares = {{"BigShare", 0.1f}}};
    // Shared leaves out the empty Note and lowers the map key as well; Defaults writes the null
    // and keeps BigShare. The float must come out as 0.1 and not with the digits of its double
    // value.
    EXPECT_EQ(Json::Serialize(sample), Quoted("{'maxShowAmount':5,'id':0,'shares':{'bigShare':0.1}}"));
    EXPECT_EQ(Json::Serialize(sample, JsonProfile::Defaults),
              Quoted("{'maxShowAmount':5,'id':0,'note':null,'shares':{'BigShare':0.1}}"));
}

TEST(Json, ReadsKeysInAnyCaseAndKeepsDefaultsForNulls) {
    // The null leaves MaxShowAmount at 5, and the unknown member is skipped without an error.
    const auto sample = Parse<Sample>("{'MAXSHOWAMOUNT':null,'Id':4,'stranger':[1]}");
    EXPECT_EQ(sample.MaxShowAmount, 5);
    EXPECT_EQ(sample.ID, 4);
    EXPECT_EQ(Parse<CollisionResponse>("{'Broadside':{'Left':25}}").Broadside.Left, 25);
    EXPECT_FALSE(Parse<std::optional<Sample>>(""));
}

TEST(Json, ReadsWholeNumbersExactlyAndCutsFractions) {
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold, so it shows any detour
    // through float. Fractions are cut towards zero, which takes -7.9 to -7 and not to -8.
    const std::pair<const char*, int> cases[] = {
        {"16777217", 16'777'217}, {"2147483647", 2'147'483'647}, {"7.9", 7}, {"-7.9", -7}, {"'3'", 3}, {"1e3", 1000}};
    for (const auto& [text, value] : cases) EXPECT_EQ(Parse<int>(text), value) << text;
    // The first is one above the largest int, and the second, 2^64 - 1, would turn into -1 if
    // merely cast. A quoted number is accepted above, but quoted words are not.
    for (const char* text :
         {"2147483648", "18446744073709551615", "1e300", "1e999", "'nan'", "'three'", "true", "[]"}) {
        EXPECT_THROW(Parse<int>(text), JsonError) << text;
    }
    EXPECT_THROW(Parse<int>("7.9", JsonProfile::Defaults), JsonError);
}

TEST(Json, ErrorsSayWhereAndNeverQuoteTheText) {
    // Each level puts its name or array index in front of the message, so the path reads from the
    // outside in.
    EXPECT_EQ(ErrorOf<MoravelData>("{'hull':{'levels':[{},{'health':{}}]}}"),
              "hull: levels: 1: health: expected a number, found object");
    // The text is 23 bytes long, so byte 24 is the first one missing. The message gives the
    // position and leaves the token out.
    EXPECT_EQ(ErrorOf<TokenResponse>("{'access_token':'secret"), "malformed JSON at byte 24");
    // The depth has to be limited, or input like this could exhaust the stack of a recursive
    // reader.
    EXPECT_EQ(ErrorOf<JsonValue>(std::string(100'000, '[')), "JSON is nested too deeply");
    // Brackets inside a string do not count as nesting, even after an escaped quote that might be
    // taken for its end.
    EXPECT_EQ(ErrorOf<std::string>("'\\'" + std::string(100, '[') + "'"), "no error");

    std::string reported;
    // With a callback the error is reported instead of thrown, and the result is a default value.
    EXPECT_EQ(Json::ToObject<int>(Parse("[1]"), [&](const std::string& text) { reported += text; }), 0);
    EXPECT_EQ(reported, "expected a number, found array");
}

TEST(Json, TypeChoosesTheClassWithinEachFamily) {
    const std::string money = "{'type':'money','kind':'gold','value':3}";
    // The same type name gives a price or a reward depending on the family that is asked for.
    EXPECT_EQ(Parse<PricePtr>(money)->As<MoneyPrice>()->Value, 3);
    EXPECT_EQ(Parse<RewardPtr>(money)->As<MoneyReward>()->Value, 3);
    EXPECT_TRUE(Parse<PricePtr>("{'type':'shells'}")->As<DefaultPrice>());

    // The unknown condition must survive being read and written, its type included; effects and
    // triggers refuse an unknown type instead.
    const std::string nested = "{'type':'and','conditions':[{'type':'bool','flag':true},{'type':'tide'}]}";
    EXPECT_EQ(Json::Serialize(Parse<ConditionPtr>(nested)), Quoted(nested));

    EXPECT_EQ(ErrorOf<EffectPtr>("{'type':'curse'}"), "unknown type \"curse\"");
    EXPECT_EQ(ErrorOf<TriggerPtr>("{'type':'curse'}"), "unknown type \"curse\"");
    // Every family needs the type, even those that read an unknown one as their base.
    EXPECT_EQ(ErrorOf<PricePtr>("{'value':1}"), "the member \"type\" is missing");
    EXPECT_EQ(ErrorOf<std::vector<RewardPtr>>("[" + money + ",{'kind':'gold','value':3}]"),
              "1: the member \"type\" is missing");
    EXPECT_FALSE(Parse<RewardPtr>("{'type':'range_money','value':3}")->As<MoneyReward>());
    EXPECT_EQ(ErrorOf<RewardPtr>("{'type':'and','rewards':[null]}"), "rewards: 0: expected an object");
    // The type is known here, but the member accepts only a narrower class of reward.
    EXPECT_EQ(ErrorOf<BattleModeAwardsData>("{'casual':" + money + "}"), "casual: this \"type\" is not allowed here");
}

TEST(Json, ARegisteredDisplayClassIsCreatedInPlaceOfItsKind) {
    struct BuffView : BuffReward {};
    // Registers with the serializer that Parse uses, so the choice of class lasts beyond the texts
    // of this test. BuffView adds no members, which keeps the written form the same.
    RewardSerializer().Register<BuffView>(RewardTypes::Buff);
    const std::string text = "{'type':'buff','kind':'blackMark','value':2}";
    EXPECT_TRUE(Parse<RewardPtr>(text)->As<BuffView>());
    EXPECT_EQ(Json::Serialize(Parse<RewardPtr>(text)), Quoted(text));
    EXPECT_EQ(Json::Serialize(BuffReward()), Quoted("{'type':'buff','kind':'','value':0}"));
}

TEST(Json, TablesSkipTheirIdAndRefuseEndlessPeriods) {
    // The stored max of 9 is ignored in favour of the two levels really present. Experience 5 is
    // short of the first step and still gives level 0, while exactly 20 already reaches level 1.
    const auto levels = Parse<LevelsData>("{'_id':'x','max':9,'0':{'exp':10},'1':{'exp':20}}");
    EXPECT_EQ(levels.Max, 2);
    EXPECT_EQ(levels.GetLevel(5), 0);
    EXPECT_EQ(levels.GetLevel(20), 1);
    EXPECT_THROW(Parse<LevelsData>("{'first':{}}"), JsonError);

    // The _id entry is skipped although it looks like a valid table, and a period of 0 drops its
    // entry without failing the rest.
    const auto tops = Parse<TopsData>("{'_id':{'period':1},'endless':{'period':0},'daily':{'period':1440}}");
    EXPECT_EQ(tops.size(), 1u);
    EXPECT_TRUE(tops.Find("daily"));
    // Duration and cooldown add up to 10 - 10 = 0, a cycle that would never advance.
    EXPECT_THROW(Parse<GlobalOffer>("{'duration':10,'cooldown':-10}"), JsonError);
    // A counter's period of 0 is data the win-bonus reminder reads as "no reminder"; only a leaderboard's is endless.
    const CounterPtr unending = Parse<CounterPtr>("{'type':'timePeriod','period':0}");
    ASSERT_TRUE(dynamic_cast<const TimePeriodCounter*>(unending.get()));
    EXPECT_EQ(dynamic_cast<const TimePeriodCounter&>(*unending).Period, 0);
    EXPECT_THROW(Parse<CounterPtr>("{'type':'timer','period':-1}"), JsonError);
}

TEST(RestContracts, HaveTheirWireForm) {
    EXPECT_EQ(Json::Serialize(ActionRequest{.action_name = "/a"}), Quoted("{'action_name':'/a'}"));
    EXPECT_EQ(
        Json::Serialize(ActionRequest{.action_name = "/a", .parameters = GetParams(OpenChestActionData{"vip", true})}),
        Quoted("{'action_name':'/a','parameters':['vip',true]}"));
    // The enum is written as its number, and this profile shows the unset members as nulls.
    EXPECT_EQ(Json::Serialize(ExchangeRequest{.Target = ExchangePriceType::Silver}, JsonProfile::Defaults),
              Quoted("{'source':null,'target':1,'value':null}"));

    const std::string id = "2a9971fe-eaf0-4f62-a5fb-96b3f7fda297";
    // A state may arrive as a name or as a number, and a missing estimate stays empty instead of
    // becoming zero.
    const auto queue = Parse<QueueResponse>("{'progress':{'" + id + "':3},'operations':[{'state':'Pending'}," +
                                            "{'state':2,'estimated':'00:05:00'}]}");
    EXPECT_EQ(queue.Progress.at(Guid::Parse(id)), 3);
    EXPECT_EQ(queue.Operations.at(0).State, QueueOperationState::Pending);
    EXPECT_FALSE(queue.Operations.at(0).Estimated);
    EXPECT_EQ(queue.Operations.at(1).Estimated, TimeSpan::FromMinutes(5));

    // The last name before the comma selects the class, and an entry without $type is read as the
    // base. Writing and reading again must keep that difference; a type outside the family is
    // refused below.
    const auto yard = Parse<ShipyardResponse>("{'woods':[{},{'$type':'A.B.SparePartResponse, A.B','shipId':4}]}");
    const auto again = Json::Convert<ShipyardResponse>(Json::FromObject(yard));
    EXPECT_FALSE(dynamic_cast<const SparePartResponse*>(again.Woods.at(0).get()));
    EXPECT_EQ(dynamic_cast<const SparePartResponse&>(*again.Woods.at(1)).ShipId, 4);
    EXPECT_THROW(Parse<ShipyardResponse>("{'woods':[{'$type':'System.Process'}]}"), JsonError);
}

TEST(RestContracts, AnExchangeIsPricedFromTheFirstTier) {
    // Up to 1000 the first tier's rate applies, rounded up: 999 costs 9.99, so 10. Beyond it the
    // price runs in a straight line from the first tier to the next one that is large enough: 3000
    // costs 10 + 30 * 2000 / 4000 = 25 and 7000 costs 10 + 60 * 6000 / 9000 = 50. Past the last
    // tier the first rate returns, so 20000 costs 200.
    const ExchangeResponse exchange{.Prices = {{10, 1000}, {40, 5000}, {70, 10000}}};
    const std::pair<int, int> cases[] = {{1, 1},     {500, 5},   {999, 10},  {1000, 10},  {1001, 11},
                                         {3000, 25}, {5000, 40}, {7000, 50}, {10000, 70}, {20000, 200}};
    for (const auto& [amount, price] : cases) EXPECT_EQ(exchange.GetSourceValue(amount), price) << amount;
}

TEST(DataPath, WritesPadArraysButNeverCreateParents) {
    JsonValue document = Parse("{'a':[1,2,3],'x':{'gold':5}}");
    const JsonValue before = document;
    // Bad indexes, missing parents, a number used as a parent and an empty step must all fail and
    // leave the document as it was.
    for (const char* path : {"", "a/-1", "a/b", "x/y/z", "w/y", "x/gold/z", "x//gold"}) {
        EXPECT_FALSE(SetField(document, path, 9)) << path;
    }
    EXPECT_EQ(document, before);

    EXPECT_FALSE(GetPath(document, "a/5"));
    // Index 5 in a list of three fills places 3 and 4 with nulls, whereas in an object the step 3
    // is just a name.
    EXPECT_TRUE(SetField(document, "a/5", 9));
    EXPECT_TRUE(SetField(document, "x/3", 9));
    EXPECT_EQ(document, Parse("{'a':[1,2,3,null,null,9],'x':{'gold':5,'3':9}}"));
    EXPECT_EQ(GetPath(document, "a/ +01").AsInteger(), 2);

    // An index from outside could have an array padded by billions of nulls.
    const JsonValue padded = document;
    for (const char* path : {"a/10001", "a/2147483647"}) EXPECT_FALSE(SetField(document, path, 9)) << path;
    EXPECT_EQ(document, padded);
    // 10000 is the highest index accepted, which makes the array 10001 long.
    EXPECT_TRUE(SetField(document, "a/10000", 9));
    EXPECT_EQ(document.Find("a").Size(), 10'001u);
}

}  // namespace
}  // namespace Moravel::Models
