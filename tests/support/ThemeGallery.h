/*
 * Builds two screens out of the theme's widgets and offers them as templates. The theme gallery
 * first makes sure that its words are loaded, then lays a title bar and three panels side by side,
 * for texts, buttons and controls, along with a hidden window that one of the buttons opens. The
 * icon gallery walks the sprite folders instead and needs no words. The amounts and names shown
 * are fixed samples, tied to no player's data.
 */
#pragma once

#include <string>

#include "base/Format.h"
#include "base/Strings.h"
#include "core/boot/Boot.h"
#include "core/boot/Bootstrapper.h"
#include "core/localization/Localization.h"
#include "core/resources/Assets.h"
#include "platform/widgets/Sprites.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

/// For looking at the themed widgets, in the tests and under the drive: "ThemeGallery" shows every themed widget, and
/// "IconGallery" every common icon with its name. Neither is a screen of the game, which has none of their words.
namespace Gallery {

/// The gallery's words, in the form of the game's tables, without their first line.
constexpr std::string_view Words =
    "gallery_title\tThe Chandlery\n"
    "gallery_texts\tShip's Log\n"
    "gallery_body\tA fresh wind from the west. We <b>weighed anchor</b> at dawn and sighted <color=yellow>three "
    "sail</color> off the cape.\n"
    "gallery_caption\tWritten aboard, in the middle watch\n"
    "gallery_hull\tHull\n"
    "gallery_sails\tSails\n"
    "gallery_battle\tBattle\n"
    "gallery_window\tWindow\n"
    "gallery_watch\tWatch\n"
    "gallery_leave\tLeave\n"
    "gallery_buy\tBuy\n"
    "gallery_locked\tLocked\n"
    "gallery_gifts\tGifts\n"
    "gallery_link\tRead the articles\n"
    "gallery_switch\tShow the wind\n"
    "gallery_check\tFly our colours\n"
    "gallery_port\tPort\n"
    "gallery_starboard\tStarboard\n"
    "gallery_placeholder\tName your ship\n"
    "gallery_captain\tCaptain Marlowe\n";

/// Adds the gallery's words to the game's, once.
inline void AddWords() {
    Localization& localization = Boot::Localization();
    // One key stands for the whole set, so laying the gallery again does not load the tables a
    // second time.
    if (localization.HasKey("gallery_title")) return;
    // This one heading serves for all the tables joined below, whose own first lines are cut off.
    std::string table = "key\ten-US\n";
    for (const TextAsset& file : Bootstrapper::ResourcesManager().LoadAll<TextAsset>("strings")) {
        const auto firstLine = file.text.find('\n');
        // A file without a line break has at most a heading, so it adds nothing.
        if (firstLine == std::string::npos) continue;
        table += file.text.substr(firstLine + 1);
        // Without this, the last row of a file that lacks a final line break would run into the
        // first row of the next.
        if (!table.ends_with('\n')) table += '\n';
    }
    table += Words;
    // The game's rows go in again together with the gallery's, as one table.
    localization.Load(table);
}

using Theme::Look;

inline void LayTexts(Theme::Parent panel) {
    Theme::Title(panel, "gallery_texts");
    Theme::Body(panel, "gallery_body");
    Theme::Caption(panel, "gallery_caption");
    Theme::Divider(panel);
    Theme::StatRow(panel, "gallery_hull", "part_hull").value->SetText("2 450");
    Theme::StatRow(panel, "gallery_sails", "part_sail").value->SetText("980 <color=green>+40</color>");

    const auto bar = Theme::ProgressBar(panel, Theme::Colors::Experience);
    // The fill is a fraction and the text is set apart from it, so the two must be kept in step by
    // hand: 620 / 1000 is 0.62.
    bar.fill->SetFillAmount(0.62f);
    bar.text->SetText("620 / 1000");
    Theme::Gauge(panel, Theme::Colors::Hull, 16)->SetValue(0.8f);

    const auto marks = Theme::Row(panel);
    const auto ring = Theme::ProgressRing(marks);
    ring.fill->SetFillAmount(0.7f);
    ring.text->SetText("7");
    Theme::Spinner(marks);
    Theme::KeyHint(marks, "Q");
    Theme::KeyHint(marks, "Space");

    const auto rewards = Theme::Row(panel);
    for (const char* icon : {"gold", "vip_chest", "bomb"}) Theme::RewardTile(rewards, icon).text->SetText("25");
}

inline void LayButtons(Theme::Parent panel, Ref<Node> window) {
    const auto grid = Theme::Grid(panel, {.columns = 2});
    Theme::PrimaryButton(grid, "gallery_battle", "swords");
    // The reference is captured by value, because the parameter is gone by the time the button is
    // clicked.
    Theme::Button(grid, "gallery_window")->Clicked.Add(*window, [window] { window->SetActive(true); });
    Theme::Button(grid, "gallery_watch", {.icon = "video", .look = Look::Positive});
    Theme::Button(grid, "gallery_leave", {.look = Look::Danger});
    Theme::PriceButton(grid, "gallery_buy", {.icon = "silver"}).price->SetText("900");
    // Shows how a button looks when it cannot be pressed.
    Theme::Button(grid, "gallery_locked", {.icon = "lock"})->SetInteractable(false);

    const auto small = Theme::Row(panel);
    // The empty key leaves this button without a caption, to show a price standing alone.
    Theme::PriceButton(small, {}, {.icon = "gold", .look = Look::Primary, .small = true}).price->SetText("45");
    Theme::IconButton(small, "settings");
    Theme::Badge(Theme::IconButton(small, "mail")).text->SetText("3");
    Theme::MenuButton(small, "gift", "gallery_gifts");
    Theme::LinkButton(panel, "gallery_link");

    const auto cards = Theme::ScrollRow(panel).Flex();
    // The group is in place before the first card is laid and switched on.
    cards.content->Add<ToggleGroup>();
    for (const char* icon : {"ship_light", "ship_medium", "ship_heavy", "anchor"}) {
        const auto card = Theme::CardToggle(cards).Width(180);
        Theme::Picture(card, icon).Flex().Tint(Theme::Colors::Parchment);
        Theme::Amount(card, "silver", 36).text->SetText("1 200");
        // Each card is switched on in turn, so which of them stay on is for the group to settle.
        card->SetIsOn(true);
    }
}

inline void LayControls(Theme::Parent panel) {
    const auto tabs = Theme::Tabs(panel);
    Theme::Tab(tabs, "gallery_hull", "hull").Flex()->SetIsOn(true);
    Theme::Tab(tabs, "gallery_sails", "sail").Flex();
    Theme::Switch(panel, "gallery_switch")->SetIsOn(true);
    Theme::Checkbox(panel, "gallery_check")->SetIsOn(true);

    const auto choices = Theme::Row(panel).Justify(Align::Start).Gap(Theme::Space::Wide);
    // Puts the two choices below in a group of their own, apart from the tabs and the cards.
    choices.With<ToggleGroup>();
    Theme::Choice(choices, "gallery_port")->SetIsOn(true);
    Theme::Choice(choices, "gallery_starboard");

    const auto volume = Theme::Row(panel);
    const auto slider = Theme::Slider(volume).Flex();
    const Ref<Text> percent = Theme::Number(volume).Width(80);
    // Connected before the value is set, so that the label can follow from the first value on: 0.4
    // becomes 40 without decimals, then "40%".
    slider->ValueChanged.Add(*slider, [percent](float value) { percent->SetText(ToText(value * 100, "F0") + "%"); });
    slider->SetValue(0.4f);
    Theme::TextInput(panel, {.placeholderKey = "gallery_placeholder"});

    const auto list = Theme::ScrollList(panel);
    // Twelve rows give the list something to scroll. The amounts fall by 70 a place, from 1230 in
    // the first row to 460 in the last.
    for (int place = 1; place <= 12; ++place) {
        const auto row = Theme::Row(Theme::Card(list).Pad({Theme::Space::Normal, Theme::Space::Tight}));
        Theme::Number(row, ToText(place)).Width(40);
        Theme::Label(row, "gallery_captain").Flex();
        Theme::Amount(row, "trophy", 36).text->SetText(ToText(1300 - place * 70));
    }
}

// Lays the window hidden and gives back its outer node, which is what the opening button switches
// on and the four buttons here switch off.
inline Node& LayWindow(Node& root) {
    const auto window = Theme::Box(root, "Modal").Hidden();
    const auto card = Theme::Modal(window, {.title = "gallery_window", .closable = true});
    Theme::Body(card, "gallery_body");
    const auto buttons = Theme::Row(card);
    // The type is spelled out because the entries are not all of one type and each must become a
    // `Ref<Button>`. A braced list is evaluated from left to right, so "Leave" is laid before
    // "Battle".
    for (const auto& button :
         std::initializer_list<Ref<Button>>{card.closeButton, card.backdrop, Theme::Button(buttons, "gallery_leave"),
                                            Theme::PrimaryButton(buttons, "gallery_battle")}) {
        button->Clicked.Add(*window, [window] { window->SetActive(false); });
    }
    return *window;
}

inline void LayThemeGallery(Node& root) {
    // Comes first, so that the keys used below already have their words.
    AddWords();
    const auto screen = Theme::Screen(root, {.title = "gallery_title"});
    for (const char* currency : {"silver", "gold", "point"}) Theme::Purse(screen.bar, currency).text->SetText("12 480");
    const auto panels = Theme::Row(screen).Flex().StretchItems();
    LayTexts(Theme::Panel(panels).Flex());
    // `LayWindow` has returned before `LayButtons` starts, so the button has a window to open. The
    // window is laid on the root, outside the panel.
    LayButtons(Theme::Panel(panels).Flex(), LayWindow(root));
    LayControls(Theme::Panel(panels).Flex());
}

inline void LayIconGallery(Node& root) {
    Theme::Backdrop(root);
    const auto grid = Theme::ScrollGrid(root, {.cell = {108, 118}, .gap = 2}).Stretch(Theme::Space::Tight);
    // The folders are shown in this order, and a sprite added to one of them appears without a
    // change here.
    for (const char* folder : {"items", "glyphs", "flags", "skin"}) {
        for (const auto& name : root.GetEngine().Get<Sprites>().NamesIn(folder)) {
            const auto cell = Theme::Column(grid).Gap(0);
            Theme::Icon(cell, name, 84);
            // Made without a key, since a sprite's name is shown as it is and not looked up among
            // the words.
            Theme::Label(cell).Showing(name).FontSize(19).Centered();
        }
    }
}

}  // namespace Gallery

// Hands over the functions themselves and lays nothing yet, so the gallery's words stay out of the
// game's tables until the theme gallery is laid.
inline void RegisterGalleries(Templates& templates) {
    templates.Add("ThemeGallery", Gallery::LayThemeGallery);
    templates.Add("IconGallery", Gallery::LayIconGallery);
}

}  // namespace Quorvane
