/*
 * Builds small widget trees under one canvas, drives them with injected pointer, wheel, key and
 * text input, and checks sizes, visible text and the events that the widgets raise. Layout and
 * text are read straight after a property is changed, with no frame run between, so those reads
 * must reflect the change at once. Input tests record events in locals of the test, which shows
 * both their order and the absence of extra ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widgets.h"
#include "support/Frames.h"
#include "support/Pointer.h"

using namespace Platform;
using testing::ElementsAre;

namespace {

struct Widgetry : testing::Test {
    Engine engine;
    // Initialized from the engine, which therefore has to be declared first.
    Node& canvas = engine.AddRoot("Canvas").Add<Canvas>().GetNode();

    // Adds a child named after the widget's type and puts the widget on it. A given size is set
    // before the widget is added; without one the rect is left as it is.
    template <class T>
    T& Make(Node& parent, std::optional<Vec2> size = {}) {
        Node& node = parent.AddChild(std::string(TypeName<T>()));
        if (size) RectTransform::Of(node).SetSize(*size);
        return node.Add<T>();
    }

    Text& MakeText(Node& parent, std::string words, bool wrap) {
        auto& text = Make<Text>(parent);
        text.style.wrap = wrap;
        text.SetText(std::move(words));
        return text;
    }
};

TEST_F(Widgetry, ARowTakesTheSizeOfItsActiveChildrenAndSharesSpareRoomByWeight) {
    auto& row = Make<LineLayout>(canvas);
    row.GetRect().Pin(Anchor::Center);
    row.padding = 10;
    row.spacing = 5;
    Make<Image>(row.GetNode(), Vec2(100, 40));
    Make<Image>(row.GetNode(), Vec2(50, 60));
    Make<Image>(row.GetNode(), Vec2(500, 500)).GetNode().SetActive(false);
    Make<Image>(row.GetNode(), Vec2(500, 500)).GetNode().Destroy();
    // Width is 10 + 100 + 5 + 50 + 10 = 175 and height 10 + 60 + 10 = 80. The inactive and the
    // destroyed image add neither size nor spacing.
    EXPECT_EQ(row.GetRect().Size(), Vec2(175, 80));

    auto& one = Make<Image>(row.GetNode()).GetRect();
    auto& three = Make<Image>(row.GetNode()).GetRect();
    one.flex = 1;
    three.flex = 3;
    // Of 585, padding takes 20, the fixed images 150 and three gaps 15. The remaining 400 is split
    // 1 to 3, into 100 and 300.
    row.GetRect().SetWidth(585);
    EXPECT_FLOAT_EQ(one.Size().x, 100);
    EXPECT_FLOAT_EQ(three.Size().x, 300);
    // A minimum above the weighted share is met first, and the other child gets what is left: 400
    // - 250 = 150.
    one.minSize.x = 250;
    EXPECT_FLOAT_EQ(three.Size().x, 150);
}

TEST_F(Widgetry, AGridWrapsItsCellsToItsWidth) {
    auto& grid = Make<GridLayout>(canvas);
    grid.GetRect().Pin(Anchor::Center);
    grid.GetRect().SetWidth(350);
    grid.cellSize = {100, 50};
    grid.spacing = {10, 10};
    for (int i = 0; i < 7; ++i) Make<Image>(grid.GetNode());
    // Three cells need 3 * 100 + 2 * 10 = 320 and a fourth would need 430, so seven cells make
    // three rows: 3 * 50 + 2 * 10 = 170.
    EXPECT_EQ(grid.GetRect().Size(), Vec2(350, 170));
}

TEST_F(Widgetry, TextWrapsInAColumnShrinksInABoxAndIsCutOnlyAtItsSmallest) {
    auto& column = Make<LineLayout>(canvas);
    column.vertical = column.stretch = true;
    column.GetRect().Pin(Anchor::Center);
    auto& body = MakeText(column.GetNode(), "All hands on deck, and run out the guns", true);
    const Vec2 oneLine = column.GetRect().Size();
    // Too narrow for one line but wide enough for two, so the column's height doubles.
    column.GetRect().SetWidth(oneLine.x * 0.7f);
    EXPECT_FLOAT_EQ(column.GetRect().Size().y, 2 * oneLine.y);
    EXPECT_FALSE(body.IsTruncated());

    // Without wrapping the text has to shrink to fit. At 0.7 of its width that is enough; at 0.3
    // even the smallest size is too wide, and it is cut.
    body.style.wrap = false;
    EXPECT_FALSE(body.IsTruncated());
    column.GetRect().SetWidth(oneLine.x * 0.3f);
    EXPECT_TRUE(body.IsTruncated());
}

TEST_F(Widgetry, MarkupIsReadUnlessItIsSwitchedOff) {
    // Only known tags are taken out: the stray bracket before the colour tag and the unknown tag
    // stay as plain text.
    auto& text = MakeText(canvas, "<b>1</b> <<color=#ff0000>2</color> <nonsense> <color=lime>+1</color>", false);
    EXPECT_EQ(engine.Get<Widgets>().Visible().at(0).text, "1 <2 <nonsense> +1");
    text.style.markup = false;
    EXPECT_EQ(engine.Get<Widgets>().Visible().at(0).text, text.GetText());
}

TEST_F(Widgetry, OnlyAnUncoveredUsableButtonIsClicked) {
    int clicks = 0;
    auto& button = Make<Button>(canvas, Vec2(200, 100));
    button.Clicked.Add(button, [&] { ++clicks; });
    auto& cover = Make<Image>(canvas);
    Tap(button);
    EXPECT_EQ(clicks, 1);

    // A press on the button that is released elsewhere is no click.
    Drag(engine, MiddleOf(button), {1, 1});
    cover.raycastTarget = true;
    Tap(button);
    EXPECT_FALSE(engine.Get<Widgets>().Reaches(button.GetNode(), MiddleOf(button)));
    // The group lets the pointer through the cover again, so the next tap fails only because the
    // button is not interactable.
    cover.GetNode().Add<CanvasGroup>().blocksRaycasts = false;
    button.SetInteractable(false);
    Tap(button);
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(true);
    Tap(button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgetry, AGroupReportsOffBeforeOnAndKeepsItsLastToggleOn) {
    std::vector<std::string> heard;
    auto& group = canvas.Add<ToggleGroup>();
    const auto make = [&](std::string name) -> Toggle& {
        auto& toggle = Make<Toggle>(canvas);
        toggle.SetGroup(&group);
        // The name is captured by value because the handler outlives this call; the list belongs
        // to the test and is captured by reference.
        toggle.ValueChanged.Add(toggle, [&, name](bool on) { heard.push_back(name + (on ? "+" : "-")); });
        return toggle;
    };
    auto& first = make("a");
    auto& second = make("b");
    first.SetIsOn(true);
    // Setting the value it already has reports nothing.
    first.SetIsOn(true);
    Tap(second);
    // Tapping the group's only lit toggle leaves it on and reports nothing. Only the explicit call
    // below turns it off.
    Tap(second);
    group.SetAllTogglesOff();
    EXPECT_THAT(heard, ElementsAre("a+", "a-", "b+", "b-"));
}

TEST_F(Widgetry, DraggingAListScrollsItWithinItsEndsAndClicksNothing) {
    auto& scroll = Make<ScrollView>(canvas, Vec2(400, 400));
    scroll.viewport = Make<Mask>(scroll.GetNode()).GetRect();
    auto& button = Make<Button>(scroll.viewport->GetNode(), Vec2(400, 1000));
    // The drag starts on this button, which is also the content, so the scroll view has to take
    // the press away from it.
    button.Clicked.Add(button, [] { FAIL(); });
    scroll.content = button.GetRect();
    scroll.content->Pin(Anchor::Top);

    // The pointer moves in screen pixels and the content in canvas units, so distances are
    // multiplied by the scale.
    const float scale = canvas.Get<Canvas>()->ScaleFactor();
    Drag(engine, MiddleOf(scroll), MiddleOf(scroll) + Vec2(0, 150 * scale));
    EXPECT_GE(scroll.content->AnchoredPosition().y, 149);
    // The viewport ends 200 units above the middle. The scrolled content reaches past 220, but the
    // mask keeps it from being hit there.
    EXPECT_EQ(engine.Get<Widgets>().HitTest(MiddleOf(scroll) + Vec2(0, 220 * scale)), nullptr);
    engine.Get<Input>().InjectWheel(-50);
    RunFor(engine, 1);
    // The wheel asks for far more than there is: the content stops at 1000 - 400 = 600, which is
    // position 0 on the normalized scale.
    EXPECT_EQ(scroll.content->AnchoredPosition().y, 600);
    EXPECT_EQ(scroll.NormalizedPosition().y, 0);
}

TEST_F(Widgetry, ASliderFollowsTheDragAndReportsChangesOnly) {
    std::vector<float> heard;
    auto& slider = Make<Slider>(canvas, Vec2(400, 40));
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    slider.ValueChanged.Add(slider, [&](float value) { heard.push_back(value); });
    Drag(engine, MiddleOf(slider), MiddleOf(slider) + Vec2(500, 0));
    slider.SetValue(12);
    // The press in the middle gives 5 and the drag past the end gives 10. Setting 12 is held to
    // 10, which is no change and is not reported.
    EXPECT_THAT(heard, ElementsAre(5, 10));
}

TEST_F(Widgetry, AFieldTakesTypingOnlyWhileFocused) {
    auto& field = Make<InputField>(canvas, Vec2(400, 60));
    field.textView = Make<Text>(field.GetNode());
    field.characterLimit = 4;
    const auto type = [&](std::string text) {
        engine.Get<Input>().InjectText(std::move(text));
        DeliverInput(engine);
    };
    type("no");
    Tap(field);
    type("ahöy!");
    // The limit counts characters, not bytes: these four take five bytes in UTF-8.
    EXPECT_EQ(field.GetText(), "ahöy");
    // A press away from the field takes its focus, so the typing that follows is ignored.
    Drag(engine, {1, 1}, {1, 1});
    field.SetText("");
    type("no");
    EXPECT_EQ(field.GetText(), "");
}

TEST_F(Widgetry, CtrlASelectsTheWholeTextForWhatComesNextToReplace) {
    auto& field = Make<InputField>(canvas, Vec2(400, 60));
    field.textView = Make<Text>(field.GetNode());
    field.selection = Make<Image>(field.textView->GetNode(), Vec2(0, 30)).GetRect();
    auto& input = engine.Get<Input>();
    // Presses the keys in the given order and releases them before a single delivery. The field
    // must therefore notice a modifier that is already up again when the input arrives.
    const auto keys = [&](std::initializer_list<Key> held) {
        for (const Key key : held) input.InjectKey(key, true);
        for (const Key key : held) input.InjectKey(key, false);
        DeliverInput(engine);
    };
    const auto type = [&](std::string text) {
        input.InjectText(std::move(text));
        DeliverInput(engine);
    };
    const auto selectAll = [&] { keys({Key::LeftControl, Key::A}); };

    field.SetText("Captain");
    Tap(field);
    selectAll();
    EXPECT_TRUE(field.IsAllSelected());
    EXPECT_TRUE(field.selection->GetNode().IsActive());
    EXPECT_GT(field.selection->Size().x, 50);
    type("Marlow");
    EXPECT_EQ(field.GetText(), "Marlow");
    EXPECT_FALSE(field.selection->GetNode().IsActive());

    selectAll();
    keys({Key::Backspace});
    EXPECT_EQ(field.GetText(), "");
    selectAll();
    EXPECT_FALSE(field.IsAllSelected()) << "nothing to select";

    // A key that moves the caret, or a press on the field, leaves the text as it was.
    for (const auto& letGo :
         std::initializer_list<std::function<void()>>{[&] { keys({Key::End}); }, [&] { Tap(field); }}) {
        // The field is still focused here. Were the selection kept, the typed letter would replace
        // the name and leave just "s".
        field.SetText("Anne");
        selectAll();
        letGo();
        type("s");
        EXPECT_EQ(field.GetText(), "Annes");
    }
}

}  // namespace
