/*
 * Checks the small helpers: angles, text formats, collections, cloning, meshes, the state machine,
 * and routines that run on an engine. Most cases pin down an edge such as a range's end, an empty
 * list or a missing key. The last tests step an engine of their own, just short of a deadline or
 * just past it.
 */
#include <gtest/gtest.h>

#include "core/util/AnimationExt.h"
#include "core/util/AppVersion.h"
#include "core/util/CoroutineWithData.h"
#include "core/util/ListExtensions.h"
#include "core/util/MeshUtils.h"
#include "core/util/ObjectCopier.h"
#include "core/util/ReadOnlyCollections.h"
#include "core/util/SDictionary.h"
#include "core/util/StateMachine.h"
#include "core/util/StringFast.h"
#include "core/util/Utils.h"
#include "model/rules/Reward.h"
#include "support/Frames.h"

namespace Quorvane {
namespace {

TEST(Utils, AnglesWrapAsTheirNamesSay) {
    // One turn is taken off 540 and added to -540, so both 180 and -180 count as in range.
    EXPECT_EQ(Utils::WrapAngle(540), 180);
    EXPECT_EQ(Utils::WrapAngle(-540), -180);
    // 360 itself is left alone, while other full turns, such as -360 and 720, come out as 0.
    for (const auto [angle, clamped] : {std::pair{-30.f, 330.f}, {-360, 0}, {360, 360}, {400, 40}, {720, 0}}) {
        EXPECT_FLOAT_EQ(Utils::ClampAngle(angle), clamped);
    }
    EXPECT_FLOAT_EQ(Utils::AngleBetweenVectors(Math::Right, -Math::Right), 90);
    // The target is 90 degrees from the start, on the side away from (1, 0), so the result is 360
    // - 90 = 270.
    EXPECT_FLOAT_EQ(Utils::Angle360({0, 1}, {-1, 0}, {1, 0}), 270);
}

TEST(Utils, TextsAreSpelledOut) {
    EXPECT_EQ(Utils::ArabicNumToRomanText(1994), "MCMXCIV");
    EXPECT_EQ(Utils::ArabicNumToRomanText(0), "");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; this format leaves the hour out.
    EXPECT_EQ(Utils::TimeSpanStr(TimeSpan::FromSeconds(3725)), "2:05");
    // Hours start again after a day, so 25 becomes 01, and negative spans show as zero.
    EXPECT_EQ(Utils::ClockTimeStr(TimeSpan::FromHours(25) + TimeSpan::FromSeconds(4)), "01:00:04");
    EXPECT_EQ(Utils::ClockTimeStr(TimeSpan::FromSeconds(-3)), "00:00:00");
    // 86490 seconds are one day and 90 seconds, and the zero hours are left out. The replacement
    // doesn't work on its own output, so "-45" becomes "-445".
    EXPECT_EQ(StringFast().S(TimeSpan::FromSeconds(86'490)).A(" ").A(-45).Replace("4", "44").ToString(),
              "1d 1m 30s -445");
    // An unreadable part counts as 0 and a fourth is dropped; with fewer than three parts the
    // result is the default version.
    EXPECT_EQ(AppVersion::FromString("1.x.3.9").ToString(), "1.0.3");
    EXPECT_EQ(AppVersion::FromString("1.2"), AppVersion{});
}

TEST(Utils, ListsRefuseWhatTheyLack) {
    std::vector<int> list{1};
    EXPECT_FALSE(ListExtension::AddIfNew(list, 1));
    EXPECT_EQ(IListEx::Pop(list), 1);
    EXPECT_ANY_THROW(IListEx::Pop(list));
    // Only one item remains from position 1, so a piece of two can't be taken.
    EXPECT_ANY_THROW(ListExtension::AddPieceOfArray(list, std::vector{1, 2}, 1, 2));
}

TEST(Utils, ADictionarySurvivesItsXml) {
    // The key holds both raw markup and text that already looks escaped, and each must come back
    // letter for letter.
    const SDictionary<std::string, int> written{{"</key>&lt;", 1}, {"b", -2}};
    SDictionary<std::string, int> read;
    read.ReadXml(written.WriteXml());
    EXPECT_EQ(read, written);
    EXPECT_ANY_THROW(read.ReadXml("<item><key>a</key></item>"));
}

TEST(Utils, AReadOnlyViewFollowsItsOwnerAndRefusesWhatItLacks) {
    std::map<int, std::string> names{{1, "Ketch"}};
    const CDictionary<int, std::string> view(&names);
    // Added after the view was made, and still visible, because the view reads its owner's map and
    // holds no copy.
    names[2] = "Brig";
    EXPECT_EQ(view.Count(), 2u);
    EXPECT_EQ(view[2], "Brig");
    EXPECT_FALSE(view.ContainsKey(3));
    // Unlike a std::map, the view doesn't insert an entry for a missing key.
    EXPECT_THROW(view[3], std::out_of_range);
    EXPECT_THROW((CDictionary<int, std::string>(nullptr)), std::invalid_argument);

    std::vector<int> ranks{1};
    const CList<int> list(ranks);
    // Growing may move the elements, so the view has to go through the vector itself.
    ranks.push_back(4);
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_EQ(list[1], 4);
    EXPECT_THROW(list[2], std::out_of_range);
}

TEST(Utils, ACloneSharesNotEvenItsRules) {
    Models::AndReward source;
    source.Rewards.push_back(std::make_shared<Models::MoneyReward>("gold", 5));
    const Models::AndReward copy = ObjectCopier::Clone(source);
    ASSERT_EQ(copy.Rewards.size(), 1u);
    // A plain copy would share the reward through its shared_ptr; the clone must own a separate
    // one with equal content.
    EXPECT_NE(copy.Rewards[0], source.Rewards[0]);
    EXPECT_EQ(Json::FromObject(copy), Json::FromObject(source));
}

TEST(Utils, DebugMeshesFaceUpAndHaveALimit) {
    const MeshPtr grid = MeshUtils::CreateGrid(4, 2, 2, 1, false);
    EXPECT_EQ(grid->Vertices().size(), 12u);
    EXPECT_EQ(grid->Vertices()[0].normal, Math::Up);
    EXPECT_ANY_THROW(MeshUtils::CreateGrid(1, 1, 300, 300));
}

struct Phase : IState<Phase> {
    Phase(char name, std::string& trace) : name(name), trace(trace) {}
    void OnEnter(Phase* previous, const std::any&) override {
        // Writes '?' unless the machine still reports the previous state as current, so the test
        // also checks that the current state changes only after OnEnter.
        trace += previous == machine->CurrentState() ? name : '?';
    }
    void OnExit(Phase*) override { trace += '-'; }
    void SetStateMachine(StateMachine<Phase>& owner) override { machine = &owner; }

    char name;
    std::string& trace;
    // Must be set before the first OnEnter, which reads through it.
    StateMachine<Phase>* machine = nullptr;
};

TEST(StateMachine, ChangesOnlyToAnotherKnownState) {
    std::string trace;
    StateMachine<Phase>::States states;
    states[1] = std::make_unique<Phase>('a', trace);
    states[2] = std::make_unique<Phase>('b', trace);
    StateMachine<Phase> machine;
    machine.Init(std::move(states));
    // The repeated 1 is ignored, so state 1 is entered once. The unknown 3 below throws before
    // state 2 is left, or the trace would end in another '-'.
    for (int id : {1, 1, 2}) machine.SetState(id);
    EXPECT_ANY_THROW(machine.SetState(3));
    EXPECT_EQ(trace, "a-b");
}

Routine CountToTwo(CoroutineWithData<int>::Output output) {
    *output = 1;
    // The first value can be read during this wait, since the routine runs up to here as soon as
    // it is created.
    co_await Wait::Seconds(1);
    *output = 2;
}

TEST(CoroutineWithData, KeepsTheLastValue) {
    Engine engine;
    const CoroutineWithData<int> count(engine.AddRoot("Owner").Add<Component>(), CountToTwo);
    EXPECT_EQ(count.Result(), 1);
    RunFor(engine, 1.1);
    EXPECT_EQ(count.Result(), 2);
}

TEST(AnimationExt, CallsBackOnceTheAnimationHasStoppedOrIsGone) {
    Engine engine;
    Node& node = engine.AddRoot("Wreck");
    auto& sinking = node.Add<Timeline>();
    sinking.clip.seconds = 1;
    auto& owner = node.Add<Component>();
    int ended = 0;
    const RoutineHandle routine = owner.StartRoutine(AnimationExt::PlayEnd(sinking, [&] { ++ended; }));
    EXPECT_TRUE(sinking.IsPlaying());
    // Stops short of the clip's one second; the next 0.2 seconds carry it past the end.
    RunFor(engine, 0.9);
    EXPECT_EQ(ended, 0);
    RunFor(engine, 0.2);
    EXPECT_EQ(ended, 1);
    RunFor(engine, 0.1);
    EXPECT_FALSE(routine.IsRunning());

    // One that loops ends only with its node.
    Node& other = engine.AddRoot("Flag");
    auto& waving = other.Add<Timeline>();
    waving.clip = {.seconds = 0.5f, .loop = true};
    // The routine runs on the first node's component, so it survives the looping node's
    // destruction and can still call back. Two seconds are four rounds of the clip, and none of
    // them counts as an end.
    owner.StartRoutine(AnimationExt::PlayEnd(waving, [&] { ++ended; }));
    RunFor(engine, 2);
    EXPECT_EQ(ended, 1);
    other.Destroy();
    RunFor(engine, 0.1);
    EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace Quorvane
