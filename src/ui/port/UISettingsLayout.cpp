/*
 * Builds both settings windows out of shared row builders and stores the resulting widgets in the
 * fields that the window classes bind and read. Each builder takes a parent and adds one labelled
 * row, so a row looks the same in either window; those that fill UISettingsBase fields serve both.
 * The port window spreads its rows over two tabbed pages, while the battle window stacks them in
 * one card. A window must be laid out before its OnCreate runs, as that uses these fields without
 * testing them. The order of schemes, levels and cameras carries meaning, because other code finds
 * them by position.
 */
#include "platform/render/Quality.h"
#include "presentation/cameras/SwitchCameraButton.h"
#include "ui/framework/widgets/Toggler.h"
#include "ui/framework/widgets/UILangFlag.h"
#include "ui/port/UISettingsBattle.h"
#include "ui/port/UISettingsMenu.h"
#include "ui/port/UIWaterSettings.h"
#include "ui/theme/Theme.h"

namespace Quorvane {
namespace {

// One width for all labels makes the controls of all rows begin at the same distance from the
// left, however long the names are.
constexpr float LabelWidth = 330;

/// An icon and a name at the left, the control after them.
Theme::Made<Node> SettingRow(Theme::Parent parent, std::string_view key, Sprite icon) {
    const auto row = Theme::Row(parent).Justify(Align::Start).Gap(Theme::Space::Normal).MinHeight(64);
    Theme::Icon(row, std::move(icon), 40).Tint(Theme::Colors::Brass);
    Theme::Label(row, key).Width(LabelWidth);
    return row;
}

// The slider flexes to take what the icon and the label leave of the row.
Ref<Slider> SliderRow(Theme::Parent parent, std::string_view key, Sprite icon) {
    return Theme::Slider(SettingRow(parent, key, std::move(icon))).Flex();
}

void LayVolumes(UISettingsBase& window, Theme::Parent parent) {
    window.sliderSounds = SliderRow(parent, "settings_sound", "sound");
    window.sliderMusic = SliderRow(parent, "settings_music", "music");
}

// The field comes in by reference because each window declares its own, under a different name,
// and the base class has none.
void LayWater(Ref<UIWaterSettings>& water, Theme::Parent parent) {
    const auto row = SettingRow(parent, "settings_water", "wind");
    // The component sits on the row itself and reaches its two variants, the switch and the
    // slider, through the fields set below.
    water = row.With<UIWaterSettings>();
    const auto good = Theme::Box(row, "GoodWater").Flex().Height(64);
    water->goodWaterSetting = good.With<UIGoodWaterSetting>();
    water->goodWaterSetting->goodWater = Theme::Switch(Theme::AsRow(*good), "settings_water_good").Flex();
    // Taller than the 64 of the switch, to fit the captions under the bar.
    const auto luxBox = Theme::Box(row, "LuxWater").Flex().Height(92);
    water->luxWaterSettings = luxBox.With<UILuxWaterSetting>();
    // Its ends are named under the bar, as the graphics levels are, so that it starts and ends with the other sliders.
    const auto lux = Theme::Column(luxBox).Gap(0).Stretch();
    const auto slider = Theme::Slider(lux);
    // Whole numbers up to 2 let the slider rest on the middle step 1 as well, though only its two
    // ends are named.
    slider->maxValue = 2;
    slider->wholeNumbers = true;
    water->luxWaterSettings->waterSettings = slider;
    const auto ends = Theme::Row(lux).Named("Ends");
    Theme::Caption(ends, "settings_water_simple");
    Theme::Spacer(ends);
    Theme::Caption(ends, "settings_water_lux");
}

/// The three schemes, each a card with a mark while it is the chosen one.
void LaySchemes(UISettingsBase& window, Theme::Parent parent) {
    const auto row = SettingRow(parent, "settings_control", "wheel");
    // Position is the TypeControl value: SelectControl and BindControls use the same index, so a
    // scheme moved here has to move there and in the enum too. The icons pair up with the names in
    // the same way.
    constexpr std::array keys{"settings_control_classic", "settings_control_hybrid", "settings_control_steering"};
    constexpr std::array icons{"speed", "sail", "wheel"};
    for (int i = 0; i < 3; ++i) {
        // The mark lies beside the button, not in it, so that the greyed chosen button does not grey it too.
        const auto place = Theme::Box(row, "Scheme").Flex().Height(64);
        window._btnControl[i] = Theme::Button(place, keys[i], {.icon = icons[i]}).Stretch();
        const auto mark = Theme::Box(place, "Chosen").Stretch();
        // The negative margin lets the frame reach 4 units past the button on each side, so it
        // surrounds the button.
        Theme::Skin(mark, "selection").Stretch(-4);
        Theme::Icon(mark, "check", 36).Tint(Theme::Colors::Good).At(Anchor::TopRight, {-6, -6});
        // The whole mark is stored, so SelectControl shows or hides the frame and the check
        // together. It is not hidden here; the first showing of the window sets all three.
        window._selections[i] = mark.GetNode();
    }
}

void LayCameras(UISettingsBase& window, Theme::Parent parent) {
    const auto row = SettingRow(parent, "settings_camera", "camera");
    // Each type goes with the key at the same position, so the two arrays must be changed
    // together, along with the loop's count.
    constexpr std::array types{ShipCameraType::Vosk, ShipCameraType::Diduvoz, ShipCameraType::Tavlens,
                               ShipCameraType::CustomCamera};
    constexpr std::array keys{"settings_camera_a", "settings_camera_b", "settings_camera_c", "settings_camera_d"};
    for (int i = 0; i < 4; ++i) {
        const auto button = Theme::Button(row, keys[i], {.small = true}).Flex();
        // The toggle component lives on the button's own node, and the window keeps a reference to
        // it so that it can call Init at each showing.
        auto& toggle = button.With<SwitchCameraToggle>();
        toggle.button = button;
        toggle.switchType = types[i];
        // Hidden at first; the frame is handed to the toggle as its mark for the active camera.
        toggle.active = Theme::Skin(button, "selection").Stretch(-4).Hidden().GetNode();
        window._switchCameraToggles.emplace_back(toggle);
    }
}

void LaySectors(UISettingsBase& window, Theme::Parent parent) {
    window.enemySectorsToggle = Theme::Switch(SettingRow(parent, "settings_enemy_sectors", "target")).Flex();
}

void LayGraphics(UISettingsMenu& window, Theme::Parent parent) {
    const auto row = SettingRow(parent, "settings_graphics", "eye");
    // A new quality level stops the build here until it gets a name below.
    static_assert(Quality::LevelCount == 3, "one name for each level");
    // The names run from level 0 to level 2. UISettingsMenu collects the toggles among the stops
    // in child order and uses the level as an index, so low must stay first.
    const auto graphics =
        Theme::SteppedSlider(row, {"settings_graphics_low", "settings_graphics_medium", "settings_graphics_high"});
    graphics.slider.Flex();
    window.graphicSettings = graphics.slider;
    // The toggler goes on the node that holds the stops, since the window looks for the level
    // toggles among its children.
    window.boxLevels = graphics.stops.With<Toggler>();
}

void LayLanguages(UISettingsMenu& window, Theme::Parent parent) {
    const auto row = SettingRow(parent, "settings_language", "globe");
    const auto flags = Theme::Row(row).Flex().Justify(Align::Start);
    window.boxFlags = flags.With<Toggler>();
    // Another language needs only another pair here. The window later hides a choice whose
    // language the localization does not have.
    for (const auto& [language, key] : {std::pair{LocLang::enus, "settings_language_en"}}) {
        const auto choice = Theme::Choice(flags, key);
        // The flag must be on the same node as the choice's toggle: when a toggle is selected, the
        // window looks there to learn the language.
        choice.With<UILangFlag>().language = language;
    }
}

/// A tab with a gold line under it while its page shows.
Ref<Toggle> LayTab(Theme::Parent tabs, std::string_view key, Sprite icon, Ref<Node>& line) {
    const auto tab = Theme::Tab(tabs, key, std::move(icon)).Flex();
    line = Theme::Wash(tab, Theme::Colors::Gold).At(Anchor::Bottom).Size(160, 4).GetNode();
    return tab;
}

}  // namespace

void Lay(UISettingsMenu& window, Node& root) {
    // The card has a set height, so it stays the same size when the pages, which hold different
    // rows, change places.
    const auto card = Theme::Modal(root, {.title = "settings_title", .width = 1360, .height = 900, .closable = true});
    window.btnClose = card.closeButton;
    // The area around the card is a button too, and the window closes on it as on the close
    // button.
    window.btnBack = card.backdrop;

    const auto tabs = Theme::Tabs(card);
    window._generalToggle = LayTab(tabs, "settings_tab_general", "settings", window._generalTabLines);
    window._controllToggle = LayTab(tabs, "settings_tab_controls", "wheel", window._controllTabLines);

    // Both pages are made visible in the same card; OnCreate then hides the controls page, so that
    // one shows at a time.
    const auto general = Theme::Column(card).Flex().Gap(Theme::Space::Tight);
    window._generalSettings = general.GetNode();
    LayVolumes(window, general);
    LayGraphics(window, general);
    LayWater(window._waterSettings, general);
    LayLanguages(window, general);

    const auto controls = Theme::Column(card).Flex().Gap(Theme::Space::Tight);
    window._controllSettings = controls.GetNode();
    LaySchemes(window, controls);
    window.sliderSens = SliderRow(controls, "settings_sensitivity", "spyglass");
    LayCameras(window, controls);
    LaySectors(window, controls);

    Theme::Divider(card);
    const auto links = Theme::Row(card).Gap(Theme::Space::Normal);
    window.rateGame = Theme::Button(links, "settings_rate", {.icon = "star", .small = true});
    window.privacy = Theme::Button(links, "settings_privacy", {.icon = "shield", .small = true});
    window.communityFirst = Theme::Button(links, "settings_community_first", {.icon = "anchor", .small = true});
    window.communitySecond = Theme::Button(links, "settings_community_second", {.icon = "flag", .small = true});
    // Hidden here, and OnCreate switches it off again.
    window.playGames = Theme::Button(links, "settings_play_games", {.small = true}).Hidden();
    Theme::Spacer(links);
    // Left without text; OnCreate writes the version into it.
    window.version = Theme::Caption(links).Tint(Theme::Colors::Muted);
}

void Lay(UISettingsBattle& window, Node& root) {
    const auto card = Theme::Modal(root, {.title = "settings_title", .width = 1360, .closable = true});
    window.close = card.closeButton;
    window.freeSpace = card.backdrop;

    // There are no pages here, and no graphics or language rows; the rest use the same builders as
    // the port window.
    LaySchemes(window, card);
    LayCameras(window, card);
    LaySectors(window, card);
    LayVolumes(window, card);
    window.sliderSens = SliderRow(card, "settings_sensitivity", "spyglass");
    LayWater(window._waterSetting, card);

    Theme::Divider(card);
    const auto buttons = Theme::Row(card);
    window.leave = Theme::Button(buttons, "settings_leave_battle", {.icon = "exit", .look = Theme::Look::Danger});
}

}  // namespace Quorvane
