#include "ui/framework/widgets/Tapper.h"
#include "ui/framework/widgets/UIProgressBarMove.h"
#include "ui/port/UIMoney.h"
#include "ui/port/UIMoneyMain.h"
#include "ui/port/UIPlayerHeader.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

namespace {

/// The three purses on the right of the header, which open the bank as one button.
void LayPurses(UIMoney& money, Node& root) {
    const auto purses = Row(root).Named("Purses").At(Anchor::TopRight, {-Space::Edge, -18}).Gap(Space::Tight);
    money._btn = purses.With<Platform::Button>();
    money._goldCount = Made<Text>(*Purse(purses, "gold").text).Named("GoldCount");
    money._silverCount = Made<Text>(*Purse(purses, "silver").text).Named("SilverCount");
    money._rubyCount = Made<Text>(*Purse(purses, "point").text).Named("PointCount");
    Icon(purses, "plus", 40).Tint(Colors::Gold);
}

}  // namespace

void Lay(UIMoney& money, Node& root) {
    LayPurses(money, root);
}

void Lay(UIMoneyMain& money, Node& root) {
    LayPurses(money, root);
}

void Lay(UIPlayerHeader& header, Node& root) {
    const auto card = Row(root).Named("Player").At(Anchor::TopLeft, {Space::Edge, -10}).Gap(Space::Normal);
    header.showProfile = card.With<Tapper>();
    header.rankicon = Icon(card, {}, 84);
    const auto lines = Column(card).Width(340).Gap(2);
    header.playerName = Heading(lines).Left().FontSize(34).WithoutMarkup();
    const auto level = Row(lines).Gap(Space::Tight);
    header.rank = Label(level).Tint(Colors::Gold).FontSize(FontSizes::Caption);
    Spacer(level);
    header.experience = Number(level).FontSize(FontSizes::Caption).Tint(Colors::Muted);
    header.progressBar = AddSlidingBar(*lines, Colors::Experience, 14);
}

}  // namespace Quorvane
