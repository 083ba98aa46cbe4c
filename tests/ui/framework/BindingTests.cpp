/*
 * Checks how UIManager passes clicks on to bound actions, and how popups queue and answer the back
 * key. The Binding tests write what they hear into one list, so a comparison at the end shows both
 * what ran and in which order. The Popups tests open NotePopup, which shows just the text it is
 * given, and read the screen to tell which one is open.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/Messages.h"
#include "game/App.h"
#include "support/FrameworkUI.h"
#include "ui/framework/BaseUICloseable.h"
#include "ui/theme/Theme.h"

using namespace Quorvane;
using testing::ElementsAre;

namespace {

constexpr auto First = UIEnums::UIBank_BackButton;
constexpr auto Second = UIEnums::UIChestView_Get;

struct Binding : testing::Test, FrameworkUI {
    UIManager& manager = App::UIManager();
    std::vector<std::string> heard;

    Ref<Button> NewButton() { return Theme::Button(Boot::Canvas()).At(Anchor::Center); }
    UIManager::Action Note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }
};

TEST_F(Binding, OneGatedClickPassesInAFrameAndAnUngatedOneAlways) {
    manager.Bind(NewButton(), First, Note("gated"));
    manager.Bind(NewButton(), Second, Note("free"), 0, {}, false);
    // Ungated clicks use up the frame as well: First is refused after them, and the next frame
    // lets one of its two clicks through, which makes the single "gated".
    for (const auto key : {Second, Second, First}) manager.TestClick(key);
    Play(0.02);
    for (const auto key : {First, First}) manager.TestClick(key);
    EXPECT_THAT(heard, ElementsAre("free", "free", "gated"));
}

TEST_F(Binding, EveryHookHearsAClickAndAnyMayRefuseIt) {
    bool ready = false;
    const auto button = NewButton();
    manager.Bind(button, First, Note("action"), 0, [&] { return ready; });
    auto refusing = manager.BeforeClick.Subscribe([](UIKey, bool& allowed) { allowed = false; });
    const auto watching = manager.BeforeClick.Subscribe(Note("hook"));
    // The condition is asked before the hooks, so this tap reaches neither of them. The second tap
    // is heard by the hook although another subscriber refuses it; the third gives "hook" and then
    // "action".
    Tap(*button);
    ready = true;
    Tap(*button);
    refusing.Dispose();
    Tap(*button);
    EXPECT_THAT(heard, ElementsAre("hook", "hook", "action"));
}

TEST_F(Binding, AKeyIsTakenUntilItIsUnboundOrItsControlIsGone) {
    const auto button = NewButton();
    manager.Bind(button, First, Note("first"));
    // The repeat is ignored and the first action stays. Both actions are of the one closure type
    // made in Note, whereas the lambda below, of another type, throws.
    manager.Bind(button, First, Note("second"));
    EXPECT_THROW(manager.Bind(button, First, [](UIKey) {}), std::logic_error);
    button->Clicked.Add(*button, Note("direct"));
    Tap(*button);
    // UnBind also drops the listener added straight to Clicked, so the next tap adds nothing, not
    // even a second "direct".
    manager.UnBind(First);
    Tap(*button);
    EXPECT_THROW(manager.GetButtonTransform(First), std::out_of_range);

    manager.Bind(button, First, Note("doomed"));
    button->GetNode().Destroy();
    Play(0.02);
    manager.Bind(NewButton(), First, Note("heir"));
    manager.TestClick(First);
    EXPECT_THAT(heard, ElementsAre("first", "direct", "heir"));
}

TEST_F(Binding, AToggleActsOnlyWhenItTurnsOn) {
    const auto toggle = Theme::Checkbox(Boot::Canvas()).At(Anchor::Center);
    manager.Bind(toggle, First, [&](UIKey key) { heard.push_back(ToText(key.val)); }, 3);
    // Two taps switch it once on and once off; only switching on is heard, with the 3 given to
    // Bind as the key's value.
    Tap(*toggle);
    Tap(*toggle);
    EXPECT_THAT(heard, ElementsAre("3"));
}

struct NoteData : PopupWindowData {
    explicit NoteData(std::string words) : text(std::move(words)) {}
    std::string text;
};

/// Closes at once when it has nothing to say.
class NotePopup : public PopupWindow<NoteData> {
    void Init(const NoteData& data) override {
        if (data.text.empty()) return Close();
        Theme::Body(GetNode()).Showing(data.text);
    }
    void Hide() override { GetNode().Destroy(); }
};

struct Popups : testing::Test, FrameworkUI {
    Popups() {
        engine.GetTemplates().Add<NotePopup>([](NotePopup&, Node&) {});
    }
    PopupWindowService& popups = App::PopupWindowService();
};

TEST_F(Popups, OpenOneAtATimeWithTheUrgentOneFirst) {
    int closed = 0;
    Messenger::Common().Subscribe<PopupClosedMessage>(
        Boot::Instance(), [&](const PopupClosedMessage& message) { closed += message.popupType == typeid(NotePopup); });
    // The empty note closes inside its own Init when its turn comes, and the queue has to go on
    // past it to B. The three closes counted are A, C and the empty one; B is still open at the
    // end.
    for (const char* text : {"A", "", "B"}) popups.ShowPopup({"NotePopup"}, NoteData(text), false);
    popups.ShowPopup({"NotePopup"}, NoteData("C"), true);
    EXPECT_THAT(Texts(), ElementsAre("A"));
    EXPECT_THAT(sounds, ElementsAre("UI_WindowOpen"));

    PopupWindowBase* first = popups.CurrentPopup();
    first->Close();
    // Closing the same popup twice must neither count twice nor take C down with it.
    first->Close();
    EXPECT_THAT(Texts(), ElementsAre("C"));
    PressBack();
    EXPECT_THAT(Texts(), ElementsAre("B"));
    EXPECT_EQ(closed, 3);
}

TEST_F(Popups, APathThatIsMissingOrHoldsSomethingElseIsDropped) {
    for (const char* path : {"Nowhere", "UIWait", "NotePopup"}) {
        // Each note's text is its path, so the screen tells which request got through. The two
        // that fail must not hold up the one after them.
        Boot::StartCoRoutine(popups.ShowPopup<NotePopup>(path, NoteData(path), false));
    }
    Play(0.1);
    EXPECT_THAT(Texts(), ElementsAre("NotePopup"));
}

TEST_F(Popups, TheBackKeyGoesToTheWindowShownLast) {
    popups.ShowPopup({"NotePopup"}, NoteData("A"), false);
    auto& window = Theme::Box(App::UI().content).Hidden().With<BaseUICloseable>();
    window.Show();
    PressBack();
    EXPECT_FALSE(window.Showed());
    EXPECT_NE(popups.CurrentPopup(), nullptr);
    PressBack();
    EXPECT_EQ(popups.CurrentPopup(), nullptr);
}

}  // namespace
