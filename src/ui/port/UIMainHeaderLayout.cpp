/*
 * Builds the widgets of the port header, of one room row and of the room popup, and stores them in
 * the fields their classes read.
 */
#include "ui/port/ChooseRoomPopup.h"
#include "ui/port/UIMainHeader.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

void Lay(UIMainHeader& header, Node& root) {
    header.chooseRoomPopup = {"ChooseRoomPopup"};
    HeaderBar(root);
    // Four units taller than the bar and hung 8 below the top edge, so the button's lower edge
    // stands out under the bar.
    header.toFightButton =
        PrimaryButton(root, "main_header_battle", "swords").At(Anchor::Top, {0, -8}).Size(380, HeaderHeight + 4);
    header.toFightButton->label->style.size = 48;
    header.CheatsButton = IconButton(root, "hammer", 64).At(Anchor::Top, {-240, -20}).Hidden();
}

void Lay(RoomItem& row, Node& root) {
    const auto card = AsRow(root).Background("card").Pad({Space::Wide, Space::Normal}).Gap(Space::Wide);
    row.roomButton = card.With<Platform::Button>();
    row.image = Icon(card, "swords", 64).Tint(Colors::Brass);
    row.roomName = Heading(card).Left().Flex();
    row.roomRanks = Number(card).Tint(Colors::Gold);
}

void Lay(ChooseRoomPopup& popup, Node& root) {
    const auto window = Modal(root, {.title = "choose_room_title", .width = 900, .height = 800, .closable = true});
    popup.roomItemPrefab = {"RoomItem"};
    popup.roomItemsContainer = ScrollList(window).content;
    popup.closeButton = window.closeButton;
    // The backdrop serves as the back button, next to the window's own close button.
    popup.backButton = window.backdrop;
}

}  // namespace Quorvane
