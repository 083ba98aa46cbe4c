/*
 * Runs the whole game up to the port and checks how UIRoot switches screens, announces its state
 * and advertises the win bonus, and that the arrival sequence resumes after a message. The tests
 * share one launch routine and a helper that empties the popup queue. That helper matters because
 * launching already queues popups, which would otherwise be counted or stand in the way later.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/Messages.h"
#include "game/App.h"
#include "model/PlayerData.h"
#include "support/Pointer.h"
#include "support/WholeGame.h"
#include "ui/framework/AllScreens.h"
#include "ui/framework/PopupWindowService.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/windows/PopupWinBonus.h"
#include "ui/framework/windows/UIDialogWindow.h"

using namespace Quorvane;
using testing::ElementsAre;
using UIState = UIRoot::UIState;

namespace {

struct UIRootInPort : testing::Test, WholeGame {
    // A fatal failure here makes the test framework skip the test body, so the tests may rely on
    // being in port.
    void SetUp() override { ASSERT_TRUE(LaunchToPort()); }

    /// Closes every queued popup, and answers how many were the win bonus's.
    int ClosePopups() {
        int winBonuses = 0;
        // The loop relies on Close() making the next popup current, or none; a popup that stayed
        // current would keep it running forever.
        while (auto* popup = App::PopupWindowService().CurrentPopup()) {
            // The cast gives null for other kinds of popup, so the comparison adds 1 for a win
            // bonus and 0 otherwise.
            winBonuses += dynamic_cast<PopupWinBonus*>(popup) != nullptr;
            popup->Close();
        }
        return winBonuses;
    }
};

TEST_F(UIRootInPort, EachStateShowsItsScreensAndClosesTheWindowsButNotTheDialog) {
    UIRoot& ui = App::UI();
    // Joins the names of the enabled screens in list order with a space after each, which is why
    // the expected strings end in a space.
    const auto shown = [&] {
        std::string names;
        for (const auto& screen :
             std::initializer_list<Ref<BaseUI>>{ui.MainMenu, ui.Bank, ui.TreeShipyard, ui.MainHeader, ui.PlayerHeader,
                                                ui.UIMoney, ui.Battle, ui.FeedbackWindow, ui.Wait}) {
            if (screen->IsEnabled()) names += screen->GetNode().Name() + " ";
        }
        return names;
    };
    const std::pair<UIState, std::string> table[] = {{UIState::Bank, "UIBank UIMainHeader "},
                                                     {UIState::TreeShipyard, "UITreeShipyard UIMainHeader "},
                                                     {UIState::GameModes, ""},
                                                     {UIState::Main, "UIMainMenu UIMainHeader UIPlayerHeader "}};
    ui.DialogWindow->ShowMessage("Still here");
    for (const auto& [state, screens] : table) {
        // Opened anew for every state, so each SetState has a feedback window and a wait screen to
        // close. The dialog is opened once, before the loop, and must outlast all four changes.
        ui.OpenFeedbackWindow("[LobbyScreen]");
        ui.ShowWait();
        ui.SetState(state);
        EXPECT_EQ(shown(), screens) << EnumName(state);
    }
    EXPECT_TRUE(ui.DialogWindow->Showed());
}

TEST_F(UIRootInPort, AChangeIsAnnouncedEvenWhenRepeatedOrNested) {
    UIRoot& ui = App::UI();
    std::vector<UIState> heard;
    const auto listening = ui.StateChanged.Subscribe([&](UIState state) {
        // The nested change is made before this handler notes its own state, so Bank lands in the
        // list ahead of the GameModes that caused it.
        if (state == UIState::GameModes) ui.ShowBank();
        heard.push_back(state);
    });
    ui.ShowMainMenu();
    ui.ShowGameModes();
    ui.ShowBank(BankMode::Gold);
    // Main is heard although the port was already in that state. The final ShowBank finds the bank
    // open and adds no second Bank.
    EXPECT_THAT(heard, ElementsAre(UIState::Main, UIState::Bank, UIState::GameModes));
    EXPECT_TRUE(ui.Bank->Showed());
}

TEST_F(UIRootInPort, TheWinBonusIsAdvertisedOnceInEachPeriod) {
    // The launch itself has queued the first advertisement; taking it away here leaves the queue
    // empty for the checks below.
    EXPECT_EQ(ClosePopups(), 1);
    clock.Skip(TimeSpan::FromMinutes(1));
    App::UI().CheckToShowWinBonusPopup();
    EXPECT_EQ(ClosePopups(), 0);

    clock.Skip(TimeSpan::FromDays(2));
    App::UI().CheckToShowWinBonusPopup();
    EXPECT_EQ(ClosePopups(), 1);
}

// The arrival waits on each message that it shows the player, so a message closed in any way must let it go on.
TEST_F(UIRootInPort, TheArrivalGoesOnToStartTheGameHoweverARewardMessageIsClosed) {
    UIDialogWindow& dialog = *App::UI().DialogWindow;
    const auto pressBack = [&] {
        for (const bool down : {true, false}) engine->Get<Platform::Input>().InjectKey(Platform::Key::Escape, down);
        // Press and release are both injected before this one delivery, so the key goes down and
        // up within it.
        DeliverInput(*engine);
    };
    const std::pair<const char*, std::function<void()>> waysOut[] = {
        {"close button", [&] { Tap(*dialog.closeBtn); }},
        {"background", [&] { Drag(*engine, {5, 5}, {5, 5}); }},
        {"back key", pressBack},
    };
    for (const auto& [way, leave] : waysOut) {
        ClosePopups();
        // Written again for each way out, since every pass needs an unread message for the arrival
        // to show.
        App::PlayerData().Update("messages",
                                 Models::JsonValue::Parse(R"([{"type":"top_award","top":"damage","prize":1}])"));
        bool started = false;
        // Subscribed before the arrival begins so that the event cannot be missed, and dropped at
        // the end of the pass together with the flag it sets.
        const Subscription arrival = Messenger::Common().Subscribe<GameStarted>([&] { started = true; });
        App::GotoMenu(true, true);
        ASSERT_TRUE(PlayUntil([&] { return dialog.Showed(); })) << way;
        Play(0.5);
        leave();
        EXPECT_FALSE(dialog.Showed()) << way;
        EXPECT_TRUE(PlayUntil([&] { return started; })) << way;
    }
}

}  // namespace
