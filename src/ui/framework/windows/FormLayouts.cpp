/*
 * Builds the widget trees of the feedback, rating, login, account and developer windows. Each Lay
 * puts themed widgets under the root and stores in the window's fields those its code needs to
 * reach; no click is bound here. Fixed texts are passed as keys, and texts made without one are
 * left for the window to fill. The fields have to be set before the window's code runs, as
 * UIFeedback::OnSpawn and UILog::Init use them without a check.
 */
#include "ui/framework/windows/UIAccount.h"
#include "ui/framework/windows/UIDeveloperTools.h"
#include "ui/framework/windows/UIFeedback.h"
#include "ui/framework/windows/UILogin.h"
#include "ui/framework/windows/UIRateGame.h"
#include "ui/framework/windows/UIRateStars.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

namespace {

// Shared by both rating windows, so their rows show the same number of stars.
constexpr int StarCount = 5;

// Puts the item and the button on the star's own box, and gives the item the nodes of its empty
// and full pictures, so either can be switched as a whole.
void LayStar(Theme::Parent row) {
    const auto star = Theme::Box(row, "Star").Size(110, 110);
    auto& item = star.With<UIRateStarItem>();
    item.button = star.With<Button>();
    item.off = Theme::Picture(star, "star_empty").GetNode();
    item.on = Theme::Picture(star, "star").GetNode();
}

}  // namespace

void Lay(UIFeedback& form, Node& root) {
    const auto card = Theme::Modal(root, {.title = "feedback_title", .width = 1240, .closable = true});
    form.cancelButton = card.closeButton;
    // The backdrop is a second way out: UIFeedback hides the form on a press of either button.
    form.backButton = card.backdrop;

    const auto subjects = Theme::Grid(card, {.columns = 3, .gap = Theme::Space::Tight});
    form.toggleGroup = subjects.With<ToggleGroup>();
    constexpr std::array keys{"feedback_payments", "feedback_progress", "feedback_connect",
                              "feedback_error",    "feedback_report",   "feedback_suggestion"};
    // The order matters: a toggle's index is also the index UIFeedback looks up in its Subjects,
    // so the third key has to stand for the subject at index 2.
    for (std::size_t i = 0; i < keys.size(); ++i) form.subjectToggles[i] = Theme::Choice(subjects, keys[i]);

    form.inputField =
        Theme::TextInput(card, {.placeholderKey = "feedback_placeholder", .lines = 6, .characterLimit = 1000});

    const auto foot = Theme::Row(card).Height(84);
    Theme::Spacer(foot);
    form.submitButton = Theme::PrimaryButton(foot, "feedback_submit", "mail");
    // Starts hidden; UIFeedback shows it in place of the submit button while the wait between two
    // letters lasts.
    const auto timer = Theme::Amount(foot, "timer").Background("inset").Size(240, 76).Hidden();
    timer.icon->SetColor(Theme::Colors::Brass);
    form.waitForTimer = timer;
    form.timerText = timer.text;
}

void Lay(UIRateGame& window, Node& root) {
    const auto card = Theme::Modal(root, {.title = "rate_game_title"});
    const auto stars = Theme::Row(card);
    for (int i = 0; i < StarCount; ++i) Theme::Icon(stars, "star", 88);
    Theme::Body(card, "rate_game_text");
    const auto buttons = Theme::Row(card).Gap(Theme::Space::Wide);
    window.stars14 = Theme::Button(buttons, "rate_game_fewer");
    window.stars5 = Theme::PrimaryButton(buttons, "rate_game_five");
}

void Lay(UIRateStars& window, Node& root) {
    const auto card = Theme::Modal(root, {.title = "rate_stars_title"});
    Theme::Body(card, "rate_stars_text");
    window.stars = Theme::Row(card);
    for (int i = 0; i < StarCount; ++i) LayStar(window.stars);
    const auto buttons = Theme::Row(card).Gap(Theme::Space::Wide);
    window.goBack = Theme::Button(buttons, "dialog_window_close");
    window.send = Theme::PrimaryButton(buttons, "feedback_submit");
}

void Lay(UILogin& form, Node& root) {
    const auto card = Theme::Modal(root, {.title = "login_title", .width = 760});
    form.inputLogin = Theme::TextInput(card, {.placeholderKey = "login_name"});
    form.inputPassword = Theme::TextInput(card, {.placeholderKey = "login_password", .password = true});
    form.textError = Theme::Caption(card).Tint(Theme::Colors::Bad).WithoutMarkup();
    form.tapLogin = Theme::PrimaryButton<Tapper>(card, "login_submit");
}

void Lay(UIAccount& panel, Node& root) {
    const auto card = Theme::Panel(root).At(Anchor::Center).Width(640);
    panel.text = Theme::Body(card, "account_text");
    panel.buttonAddAcc = Theme::Button(card, "account_add", {.icon = "profile"});
}

void Lay(UISelectAccountProgress& window, Node& root) {
    const auto card = Theme::Modal(root, {.title = "account_select_title"});
    Theme::Body(card, "account_select_text");
    const auto buttons = Theme::Row(card).Gap(Theme::Space::Wide);
    window.button2Guest = Theme::Button(buttons, "account_select_guest");
    window.button1GP = Theme::PrimaryButton(buttons, "account_select_linked");
}

void Lay(UIFps& counter, Node& root) {
    counter.textFps = Theme::Number(Theme::Plate(root).At(Anchor::Bottom, {0, Theme::Space::Tight}).MinWidth(80));
}

void Lay(UILog& log, Node& root) {
    log.box = Theme::Inset(root).BlocksPointer().Stretch({120, Theme::Space::Edge}).Hidden();
    // Only the content node is kept, since UILog destroys its children and adds its lines there.
    log.container = Theme::ScrollList(log.box).content;
    // UILog looks for a Text inside each line it creates from this template, and the caption
    // supplies it.
    log.item = {"Line", [](Node& line) { Theme::Caption(Theme::AsColumn(line)).Left(); }};
    // Placed beside the box and not in it, so that it can still be pressed while the box is
    // hidden.
    log.tap = Theme::IconButton<Tapper>(root, "menu", 64).At(Anchor::Left, {Theme::Space::Normal, 0});
}

void Lay(UICheats& panel, Node& root) {
    const auto grid = Theme::Grid(Theme::Modal(root, {.title = "cheats_title"}), {.columns = 2});
    // The pairs hold references to the panel's fields, so the assignment in the loop sets the
    // field itself. Ten buttons in two columns make five rows.
    const std::pair<Ref<Button>&, std::string_view> buttons[] = {
        {panel.addSilver, "cheats_silver"},     {panel.addGold, "cheats_gold"},    {panel.addPoint, "cheats_point"},
        {panel.addWoods, "cheats_woods"},       {panel.premium, "cheats_premium"}, {panel.allShips, "cheats_ships"},
        {panel.reset, "cheats_reset"},          {panel.test, "cheats_test"},       {panel.result, "cheats_result"},
        {panel.restartTutor, "cheats_tutorial"}};
    for (const auto& [button, key] : buttons) button = Theme::Button(grid, key, {.small = true});
}

}  // namespace Quorvane
