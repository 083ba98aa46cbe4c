/*
 * Plays the game's real tutorial steps in the port, on short chains of step data written by each
 * test, and checks what the player sees and what is saved. Run installs a chain and starts it;
 * events, presses and test clicks then move it on, with frames played in between so that the
 * overlay can follow. The overlay, the current step and the progress belong to the running game,
 * so a step that has ended can still disturb the next one through them, and several tests look for
 * just that. The last two tests drive the overlay directly, without a tutorial.
 */
#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "core/events/EventsManager.h"
#include "core/localization/Localization.h"
#include "game/App.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "platform/input/Input.h"
#include "support/Pointer.h"
#include "support/TutorialEngine.h"
#include "support/WholeGame.h"
#include "tutorial/TutorialHandler.h"
#include "tutorial/TutorialStep.h"
#include "ui/battle_hud/UITutorialMessage.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/windows/UIDialogWindow.h"
#include "ui/port/UIMainMenu.h"
#include "ui/tutorial/UITutorial.h"

namespace Quorvane {
namespace {

using enum TutorialEnums;
using State = UIRoot::UIState;

/// The real steps, in the port, on a tutorial of the test's own.
class TutorialSteps : public testing::Test, protected WholeGame {
protected:
    // Launch stores the tutorial as finished to get the game into the port. The reset takes that
    // away again, so that the marks a test finds come from its own steps.
    void SetUp() override {
        Launch();
        ASSERT_TRUE(ReachPort());
        App::TutorialProgress().ResetProgress();
    }

    // The locale key follows from the type, so step_30 speaks the text of "tutorial_step_30" and a
    // test can tell by the words whose step is showing. What is not set here keeps its default,
    // which shows the mentor and leaves the input unlocked.
    static TutorialStepData Step(TutorialEnums type, TutorialEnums next, State state = State::Main) {
        return {.typeStep = type, .nextStep = next, .stateCondition = state, .localeKey = "tutorial_" + EnumName(type)};
    }

    // The handler is replaced and initialised before it starts. The 0.1 s played here count
    // towards the step's own half second, so a test that presses right afterwards is still early.
    void Run(std::vector<TutorialStepData> steps, TutorialEnums first) {
        ReplaceTutorial(TutorialConfig({{.steps = std::move(steps)}}), TutorialStepFactory::Create).Initialize();
        App::TutorialHandler().Start(first);
        Play(0.1);
    }

    /// A press and release on the sea, where no control is.
    void PressTheSea() {
        Drag(*engine, {4, 4}, {4, 4});
        Play(0.05);
    }

    static UITutorial& Overlay() { return *App::UI().TutorialWindow; }
    // Reads the left bubble's text whether or not the bubble is active, so it also tells which
    // words a hidden mentor holds.
    static std::string Said() { return Overlay()._mentorLeft->descriptionTextMessage->GetText(); }
    static TutorialEnums Current() { return App::TutorialProgress().CurrentStep(); }
};

// Step 16 wants the workshop while the main menu is up, so it runs without showing. TutorialNext
// ends it during that wait, and the wait has to end with it: otherwise opening the workshop later
// would put its words over those of step 30.
TEST_F(TutorialSteps, AStepThatEndedWhileWaitingForItsScreenNeverShowsOverTheNext) {
    Run({Step(step_16, step_30, State::Workshop), Step(step_30, step_31)}, step_16);
    EXPECT_FALSE(Overlay().Showed());
    App::EventsManager().Raise(EventLogic::TutorialNext);
    Play(0.5);
    ASSERT_EQ(Current(), step_30);
    EXPECT_EQ(Said(), Loc("tutorial_step_30"));

    // The screen that the first step waited for comes up, and goes again.
    App::UI().ShowWorkshop();
    Play(0.5);
    App::UI().ShowMainMenu();
    Play(0.5);
    EXPECT_EQ(Current(), step_30);
    EXPECT_EQ(Said(), Loc("tutorial_step_30"));
    // Step 30 must not have been ended by the late arrival or departure of the workshop either.
    EXPECT_FALSE(TutorialProgress().IsStepPasssed(step_30));
}

/// Over as soon as it shows, as the workshop's lessons are in a battle scene.
class OverAtOnce final : public TutorialStep {
    void OnStart() override { Done(); }
};

// The first step finishes inside its own OnStart, so the next one may take the overlay before the
// first has finished showing. Whatever the first still does must not bring back its mentor or its
// arrow, both of which its data asks for and the next step's does not.
TEST_F(TutorialSteps, AStepThatEndsAsItShowsLeavesTheOverlayToTheNext) {
    TutorialStepData first = Step(step_16, step_30);
    first.showArrow = true;
    first.offsetArrow = {300, 300, 0};
    TutorialStepData next = Step(step_30, step_31);
    next.showMentor = false;
    ReplaceTutorial(TutorialConfig({{.steps = {first, next}}}), [](TutorialEnums type) {
        return type == step_16 ? std::make_shared<OverAtOnce>() : TutorialStepFactory::Create(type);
    }).Initialize();
    App::TutorialHandler().Start(step_16);
    Play(1);
    EXPECT_EQ(Current(), step_30);
    EXPECT_TRUE(Overlay().Showed());
    EXPECT_FALSE(Overlay()._mentorLeft->GetNode().IsActive());
    EXPECT_FALSE(Overlay().ArrowShown());
    // The next step sets its words even though its mentor stays hidden.
    EXPECT_EQ(Said(), Loc("tutorial_step_30"));
}

// The half second is counted anew for each step. The first press comes about 0.1 s after step 16
// starts and is ignored; after another 0.5 s the same press finishes it. Step 30 then ignores an
// early press of its own, and a later one hides the mentor but leaves the step current.
TEST_F(TutorialSteps, APressAfterHalfASecondFinishesOrHidesAsTheDataSays) {
    TutorialStepData anywhere = Step(step_16, step_30);
    anywhere.anywhereClickStepDone = true;
    Run({anywhere, Step(step_30, step_31)}, step_16);
    PressTheSea();
    EXPECT_EQ(Current(), step_16) << "too early";
    Play(0.5);
    PressTheSea();
    ASSERT_EQ(Current(), step_30);

    // A port step without it only loses its mentor, after the same half second.
    Play(0.1);
    PressTheSea();
    EXPECT_TRUE(Overlay()._mentorLeft->GetNode().IsActive());
    Play(0.5);
    PressTheSea();
    EXPECT_FALSE(Overlay()._mentorLeft->GetNode().IsActive());
    EXPECT_EQ(Current(), step_30);
}

// With dontLockInput off, a click passes only for the active button or a control in listOfAllowed.
// Step 16 allows the next button, step 29 locks it out, and step 30 is unlocked, so the button
// works in the first and the third.
TEST_F(TutorialSteps, ALockedStepLetsThroughOnlyWhatItNamesAndNextWorksWhereTheStepLetsItThrough) {
    TutorialStepData locked = Step(step_16, step_29);
    locked.dontLockInput = false;
    locked.activeButton = UIEnums::UIMainHeader_StartBattle;
    locked.listOfAllowed = {UIEnums::Tutorial_nextButton};
    TutorialStepData withoutNext = Step(step_29, step_30);
    withoutNext.dontLockInput = false;
    TutorialStepData free = Step(step_30, step_31);
    Run({locked, withoutNext, free, Step(step_31, step_32)}, step_16);

    const TutorialHandler& tutorial = App::TutorialHandler();
    EXPECT_TRUE(tutorial.CanClick(UIEnums::UIMainHeader_StartBattle, 0));
    // The index counts as well as the control: the active button is let through at index 0 and not
    // at index 1.
    EXPECT_FALSE(tutorial.CanClick(UIEnums::UIMainHeader_StartBattle, 1));
    EXPECT_FALSE(tutorial.CanClick(UIEnums::UIMainMenu_ShipYard, 1));
    // The next button is the overlay's own: it is there in every step, and the step decides whether it works.
    for (const auto& [step, passes] :
         std::vector<std::pair<TutorialEnums, bool>>{{step_16, true}, {step_29, false}, {step_30, true}}) {
        ASSERT_EQ(Current(), step);
        EXPECT_TRUE(Overlay()._nextButton->GetNode().IsActive()) << EnumName(step);
        App::UIManager().TestClick(UIEnums::Tutorial_nextButton);
        Play(0.1);
        EXPECT_EQ(Current() != step, passes) << EnumName(step);
        if (!passes) {
            // The event goes straight to the tutorial without the check on the button, which moves
            // the chain past the step that holds the button back.
            App::EventsManager().Raise(EventLogic::TutorialNext);
            Play(0.1);
        }
    }
    EXPECT_EQ(Current(), step_31);
    EXPECT_TRUE(tutorial.CanClick(UIEnums::UIMainMenu_ShipYard, 1));
}

// The press on the sea hides the mentor and the arrow first. A click on a control that the step
// holds back must then neither act nor show the step again, so both stay hidden and step 17 stays
// current.
TEST_F(TutorialSteps, AHeldClickIsDroppedAndLeavesTheStepAsItWas) {
    TutorialStepData locked = Step(step_17, step_30);
    locked.dontLockInput = false;
    locked.showArrow = true;
    locked.activeButton = UIEnums::UIMainHeader_StartBattle;
    Run({locked, Step(step_30, step_31)}, step_17);
    Play(1);
    PressTheSea();
    ASSERT_FALSE(Overlay()._mentorLeft->GetNode().IsActive());
    ASSERT_FALSE(Overlay().ArrowShown());

    App::UIManager().TestClick(UIEnums::UIMainMenu_Settings);
    Play(0.2);
    EXPECT_EQ(App::UI().State(), State::Main) << "the held control acted";
    EXPECT_FALSE(Overlay()._mentorLeft->GetNode().IsActive()) << "the held click brought the words back";
    EXPECT_FALSE(Overlay().ArrowShown());
    EXPECT_EQ(Current(), step_17);
}

// Both steps wait 0.5 s before pointing, since the second is a copy of the first with another
// control. 0.1 s after the change the second is still waiting, so an arrow seen then could only be
// left over from the first.
TEST_F(TutorialSteps, TheHandOfAFinishedStepDoesNotLingerOnItsControlWhileTheNextWaitsToPoint) {
    TutorialStepData first = Step(step_16, step_30);
    first.showArrow = true;
    first.waitBeforeShowArrow = 0.5f;
    first.activeButton = UIEnums::UIMainHeader_StartBattle;
    TutorialStepData next = first;
    next.typeStep = step_30;
    next.nextStep = step_31;
    next.localeKey = "tutorial_step_30";
    next.activeButton = UIEnums::UIMainMenu_Settings;
    Run({first, next, Step(step_31, step_32)}, step_16);
    ClosePopups();
    Play(1);
    ASSERT_TRUE(Overlay().ArrowShown());

    App::EventsManager().Raise(EventLogic::TutorialNext);
    Play(0.1);
    ASSERT_EQ(Current(), step_30);
    EXPECT_FALSE(Overlay().ArrowShown()) << "the hand still points at the last step's control";
    Play(1);
    EXPECT_TRUE(Overlay().ArrowShown());
}

TEST_F(TutorialSteps, ThePointerStandsAtTheMiddleOfItsControlPlusTheOffset) {
    TutorialStepData pointing = Step(step_17, step_30);
    pointing.showArrow = true;
    pointing.activeButton = UIEnums::UIMainHeader_StartBattle;
    pointing.offsetArrow = {40, -30, 0};
    Run({pointing, Step(step_30, step_31)}, step_17);
    ClosePopups();
    Play(1);
    ASSERT_TRUE(Overlay().ArrowShown());

    // The middle is in screen coordinates, while the pointer's LocalPosition is relative to its
    // parent. It is therefore converted through the parent's rect before the offset is added.
    const Vec2 middle = App::UIManager().GetButtonTransform(UIEnums::UIMainHeader_StartBattle, 0).ScreenRect().Center();
    Node& pointer = *Overlay().pointer;
    // The offset is in the overlay's own units.
    const Vec2 expected = RectTransform::Of(*pointer.Parent()).ScreenToLocal(middle) + Vec2(40, -30);
    EXPECT_NEAR(RectTransform::Of(pointer).LocalPosition().x, expected.x, 1);
    EXPECT_NEAR(RectTransform::Of(pointer).LocalPosition().y, expected.y, 1);
}

TEST_F(TutorialSteps, TheBackKeyReachesNoWindowWhileTheTutorialRuns) {
    // A lesson that leaves every control free holds the key back all the same.
    Run({Step(step_30, step_31)}, step_30);
    ClosePopups();
    App::UIManager().TestClick(UIEnums::UIMainMenu_showSideMenuButton);
    Play(0.5);
    ASSERT_TRUE(App::UI().MainMenu->IsSideMenuShowing());

    // The key is down for one frame and then released, so that each call is a press of its own;
    // the 0.2 s give the dialog time to come up or go.
    const auto pressBack = [this] {
        auto& input = engine->Get<Platform::Input>();
        input.InjectKey(Platform::Key::Escape, true);
        Frame();
        input.InjectKey(Platform::Key::Escape, false);
        Play(0.2);
    };
    // The first press asks whether to quit and the second takes the question away. The side menu,
    // which was open before, must stay open through both.
    pressBack();
    EXPECT_TRUE(App::UI().MainMenu->IsSideMenuShowing()) << "the key reached the side menu";
    const UIDialogWindow& dialog = *App::UI().DialogWindow;
    EXPECT_TRUE(dialog.Showed());
    EXPECT_EQ(dialog.descriptionTextMessage->GetText(), Loc("quit_from_game"));
    pressBack();
    EXPECT_FALSE(dialog.Showed()) << "a second press leaves the question up";
    EXPECT_TRUE(App::UI().MainMenu->IsSideMenuShowing());
}

// The step is driven without a handler here. Being passed over, it finishes inside Start, exactly
// once, and what it saves is its nextStep: step 16 stores step 17, so a restart does not come back
// to the step already left.
TEST_F(TutorialSteps, APassedOverStepStillSavesWhereARestartResumes) {
    TutorialStepData data = Step(step_16, step_17);
    data.debugSkipStep = true;
    data.saveProgress = true;
    const auto step = TutorialStepFactory::Create(step_16);
    int done = 0;
    const Subscription counting = step->StepDone.Subscribe([&done] { ++done; });
    step->Initialize(data);
    step->Start();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(TutorialProgress::SavedStep(), step_17);
}

TEST_F(TutorialSteps, EveryStepWithAClassIsMadeAndTheOthersAreRefused) {
    EXPECT_EQ(TutorialStepFactory::Create(Undefined), nullptr);
    for (int type = 1; type <= static_cast<int>(step_19_workshop_1); ++type) {
        const auto step = static_cast<TutorialEnums>(type);
        // The refused numbers run from step_36 to Finished, both included. Those above Finished
        // belong to further steps and are made like the low ones, while Undefined gives null and
        // does not throw.
        if (type >= static_cast<int>(step_36) && type <= static_cast<int>(Finished)) {
            // The inner catch checks the message and throws again, because EXPECT_THROW has to see
            // the exception leave the block.
            EXPECT_THROW(
                {
                    try {
                        TutorialStepFactory::Create(step);
                    } catch (const std::invalid_argument& error) {
                        EXPECT_EQ(error.what(), "Wrong type " + EnumName(step));
                        throw;
                    }
                },
                std::invalid_argument);
        } else {
            EXPECT_NE(TutorialStepFactory::Create(step), nullptr) << EnumName(step);
        }
    }
}

// The event marks the running step 20 as passed but does not go on to step 21: the whole tutorial
// closes, and the progress stands at Finished. No frame is played in between, so this happens
// within the Raise.
TEST_F(TutorialSteps, StartingABattleInTheWorkshopLessonsEndsTheTutorial) {
    Run({Step(step_20, step_21), Step(step_21, step_22)}, step_20);
    App::EventsManager().Raise(EventLogic::StartBattle);
    EXPECT_FALSE(App::TutorialHandler().IsActive());
    EXPECT_EQ(Current(), Finished);
    EXPECT_TRUE(TutorialProgress().IsStepPasssed(step_20));
    EXPECT_FALSE(TutorialProgress().IsStepPasssed(step_21));
}

// Each of the two events can end the wait of step 21, and both arrive without a frame between
// them. When the second comes, step 22 is already current and must not be ended by it, so only 21
// is in the passed list.
TEST_F(TutorialSteps, TheWaitOfAnUpgradeEndsItsStepOnce) {
    Run({Step(step_21, step_22, State::Workshop), Step(step_22, step_23, State::Workshop)}, step_21);
    App::EventsManager().Raise(EventLogic::SkipUpgradeShipPart);
    App::EventsManager().Raise(EventLogic::UpgradeTimeEnd);
    EXPECT_EQ(Current(), step_22);
    EXPECT_EQ(engine->Get<Preferences>().GetString("TUTORIAL_PROGRESS"), R"({"current":22,"passed":[21]})");
}

TEST_F(TutorialSteps, AnOwnerOfTheTutorialShipLeavesTheTutorialAtTheShipyard) {
    struct Case {
        TutorialEnums step;
        TutorialEnums markedPassed;  // Step 25 has not taken its data when it closes the tutorial.
    };
    for (const Case& test : {Case{step_25, Undefined}, Case{step_26, step_26}, Case{step_32, Undefined}}) {
        // Without a reset in each round the marks would carry over: Undefined, marked in the round
        // of step 25, would satisfy the check for step 32 by itself.
        App::TutorialProgress().ResetProgress();
        // The ship has to be owned before the step starts, because the tutorial is expected to be
        // closed by the time Run returns.
        ASSERT_TRUE(App::PlayerData().Update("ships/24", App::CommonData().StateShipData).Success);
        Run({Step(test.step, step_33, State::NewShipYard), Step(step_33, step_34)}, test.step);
        EXPECT_FALSE(App::TutorialHandler().IsActive()) << EnumName(test.step);
        EXPECT_TRUE(TutorialProgress().IsStepPasssed(test.markedPassed)) << EnumName(test.step);
        EXPECT_FALSE(TutorialProgress().IsStepPasssed(step_33));
    }
}

// A bubble plays its entrance when it is shown; a new text in a bubble already up replaces the words and nothing more.
TEST_F(TutorialSteps, ANewTextInABubbleAlreadyUpDoesNotReplayItsEntrance) {
    UITutorial& overlay = Overlay();
    overlay.Show();
    overlay.SetMentorAlign(EAlign::Left, true);
    overlay.SetDescription("The first words");
    Play(1);
    const Animator& entrance = *overlay._mentorLeft->messageAnimation;
    ASSERT_FLOAT_EQ(entrance.Progress(), 1);
    overlay.SetDescription("The next words");
    // One frame is enough to tell: an entrance that started again would be far from 1 here,
    // whereas after a longer wait it would have finished again and the replay would go unnoticed.
    Frame();
    EXPECT_FLOAT_EQ(entrance.Progress(), 1);
    EXPECT_EQ(Said(), "The next words");
}

// A motion shows either the finger or the arrow, never both, and gets its direction by mirroring:
// PointLeftUp leaves the finger as it is, and PointRightDown flips it on both axes with a scale of
// -1, -1.
TEST_F(TutorialSteps, ThePointerTakesTheShapeOfItsMotion) {
    UITutorial& overlay = Overlay();
    struct Case {
        ArrowMotion motion;
        bool finger;
        Vec3 scale;
    };
    for (const Case& test :
         {Case{ArrowMotion::PointLeftUp, true, {1, 1, 1}}, Case{ArrowMotion::PointRightDown, true, {-1, -1, 1}},
          Case{ArrowMotion::SwipeRight, false, {-1, 1, 1}}}) {
        overlay.AnimateArrow(test.motion);
        EXPECT_EQ(overlay.fingerContainer->IsActive(), test.finger);
        EXPECT_EQ(overlay.arrowContainer->IsActive(), !test.finger);
        EXPECT_EQ((test.finger ? overlay.fingerContainer : overlay.arrowContainer)->LocalScale(), test.scale);
    }
    // A value outside the known motions throws out_of_range.
    EXPECT_THROW(overlay.AnimateArrow(static_cast<ArrowMotion>(6)), std::out_of_range);
}

}  // namespace
}  // namespace Quorvane
