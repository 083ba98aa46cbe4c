/*
 * Runs a tutorial handler of the test's own inside a launched game and reads what it did from one
 * string. The fixture brings the game to the port, clears the progress and installs a factory of
 * TracedStep objects, which append their number on Start and an x on AbortWait. The tests then
 * raise the events that the handler listens to and compare the string, the handler's state and the
 * saved progress.
 */
#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "base/Format.h"
#include "battle/P2PNet.h"
#include "core/events/EventsManager.h"
#include "game/App.h"
#include "support/Pointer.h"
#include "support/TutorialEngine.h"
#include "support/WholeGame.h"
#include "tutorial/ITutorialStep.h"
#include "tutorial/TutorialHandler.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/windows/UIDialogWindow.h"

namespace Quorvane {
namespace {

using enum TutorialEnums;

/// Writes its number when it starts. One named "instant" is over as soon as it is initialised.
class TracedStep final : public ITutorialStep {
public:
    explicit TracedStep(std::string& trace) : _trace(trace) {}

    // The data is kept by address, so it must outlive the step. It is taken before Done so that
    // TypeStep already answers for this step when StepDone is heard.
    void Initialize(const TutorialStepData& data) override {
        _data = &data;
        if (data.descripton == "instant") Done();
    }
    TutorialEnums TypeStep() const override { return _data ? _data->typeStep : Undefined; }
    void Start() override { _trace += ToText(static_cast<int>(_data->typeStep)); }
    void Done() override { StepDone.Raise(); }
    void Skip() override { Done(); }
    bool CanClick(UIEnums control, int) const override { return control == _data->activeButton; }
    void Release() override {}
    void AbortWait() override { _trace += 'x'; }
    void HandleDisconnect() override {}

private:
    std::string& _trace;
    const TutorialStepData* _data = nullptr;
};

class TutorialEngine : public testing::Test, protected WholeGame {
protected:
    void SetUp() override {
        Launch();
        ASSERT_TRUE(ReachPort());
        App::TutorialProgress().ResetProgress();
        // Only the first segment may revert or skip on a bad connection. The third value of step 3
        // is its descripton, which TracedStep reads.
        const TutorialConfig config({
            {.resetIfDisconnect = true,
             .skipIfBadConnection = true,
             .steps = {{step_1, step_2},
                       {.typeStep = step_2, .nextStep = step_3, .debugSkipStep = true},
                       {step_3, step_4, "instant"},
                       {step_4, step_5}}},
            {.steps = {{step_5, step_6}, {.typeStep = step_6, .nextStep = Finished, .canBeSkipped = true}}},
        });
        ReplaceTutorial(config, [this](TutorialEnums) { return std::make_shared<TracedStep>(trace); }).Initialize();
    }

    static void Next() { App::EventsManager().Raise(EventLogic::TutorialNext); }

    void FailToConnectAndAnswer(bool retry) {
        App::Net().FailedToConnect.Raise(Rooms::DisconnectCause::Timeout);
        Play(0.5);
        const UIDialogWindow& dialog = *App::UI().DialogWindow;
        Tap(retry ? *dialog.yesBtn : *dialog.closeBtn);
    }

    std::string trace;
};

// The first Next ends step 1, passes over step 2 for its debugSkipStep, sees step 3 finish inside
// Initialize and starts step 4. Three of the four further presses end steps 4, 5 and 6; the last
// finds no step to end.
TEST_F(TutorialEngine, StepsChainOnceEachAndTheLastClosesTheTutorial) {
    TutorialHandler& tutorial = App::TutorialHandler();
    tutorial.Start(step_1);
    Next();
    EXPECT_TRUE(tutorial.IsInCoreTutorial());
    EXPECT_FALSE(tutorial.CanClick(UIEnums::UIMainHeader_StartBattle, 0));
    for (int press = 0; press < 4; ++press) Next();

    EXPECT_EQ(trace, "1456");
    EXPECT_FALSE(tutorial.IsActive());
    EXPECT_TRUE(tutorial.CanClick(UIEnums::UIMainHeader_StartBattle, 0));
    // Step 3 counts as passed though it never started; step 2, which was passed over, does not.
    EXPECT_EQ(engine->Get<Preferences>().GetString("TUTORIAL_PROGRESS"), R"({"current":41,"passed":[1,3,4,5,6]})");
    EXPECT_TRUE(TutorialProgress().IsStepPasssed(step_3));
}

// From step 4, a retry goes back to step 1, where the segment begins, and a refusal skips on to
// step 5 in the next segment. There the two answers together add only one abort and one new start
// of step 5. Step 6 has canBeSkipped, so a refusal ends the tutorial.
TEST_F(TutorialEngine, AFailedConnectionRevertsOrSkipsAsFarAsTheDataAllows) {
    App::TutorialHandler().Start(step_4);
    FailToConnectAndAnswer(true);
    FailToConnectAndAnswer(false);
    EXPECT_EQ(trace, "4x1x5");
    FailToConnectAndAnswer(false);
    FailToConnectAndAnswer(true);
    EXPECT_EQ(trace, "4x1x5x5");
    Next();
    FailToConnectAndAnswer(false);
    EXPECT_FALSE(App::TutorialHandler().IsActive());
}

TEST_F(TutorialEngine, ClosingStopsTheStepAndSilencesTheQuestion) {
    App::TutorialHandler().Start(step_1);
    App::TutorialHandler().CloseAllTutorial();
    App::Net().ConnectionFail.Raise(Rooms::DisconnectCause::Timeout);
    EXPECT_EQ(trace, "1x");
    EXPECT_FALSE(App::UI().DialogWindow->Showed());
}

// Her own account logging in again by token, after a refused token, ends the tutorial as another account's would.
TEST_F(TutorialEngine, ALogInByTokenClosesTheTutorial) {
    App::TutorialHandler().Start(step_1);
    bool loggedIn = false;
    App::Backend().ReAuth([&](bool ok, const std::string&) { loggedIn = ok; });
    ASSERT_TRUE(PlayUntil([&] { return loggedIn; }));
    EXPECT_EQ(trace, "1x");
    EXPECT_FALSE(App::TutorialHandler().IsActive());
}

}  // namespace
}  // namespace Quorvane
