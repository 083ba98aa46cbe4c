/*
 * Fills a popup with one row per room and turns a tap on a row into a battle in that room. A row
 * keeps its room number and a callback from Init; the callback leads to OnRoomChosen, which starts
 * the battle and then closes the popup. Close destroys the popup's node, so a new choice needs a
 * new popup.
 */
#include "ui/port/ChooseRoomPopup.h"

#include "base/Strings.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "model/CommonData.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/port/UIMainHeader.h"

namespace Quorvane {

void RoomItem::OnCreate() {
    roomButton->Clicked.Add(*this, [this] {
        // The handler is added on creation, before Init has given the row a callback, so a press
        // until then is ignored.
        if (_onChooseRoom) _onChooseRoom(_roomNumber);
    });
}

void RoomItem::Init(const Models::RoomSettings& roomSettings, std::function<void(int)> onChooseRoom) {
    _roomNumber = roomSettings.RoomNumber;
    _onChooseRoom = std::move(onChooseRoom);
    // Without an icon name the picture set by the layout stays, and likewise the name below.
    if (!roomSettings.IconName.empty())
        image->SetSprite(PresentationServices::ViewData().GetRoomIcon(roomSettings.IconName));
    roomRanks->SetText(GetRanks(roomSettings.Ranks));
    if (!roomSettings.Name.empty()) roomName->SetText(Loc(roomSettings.Name));
}

std::string RoomItem::GetRanks(const std::vector<int>& ranks) {
    std::vector<std::string> numerals;
    for (const int rank : ranks) numerals.push_back(Utils::ArabicNumToRomanText(rank));
    return Strings::Join(numerals, " - ");
}

void ChooseRoomPopup::OnCreate() {
    for (const auto& button : {closeButton, backButton}) {
        if (button) button->Clicked.Add(this, &ChooseRoomPopup::Close);
    }
}

void ChooseRoomPopup::Init(const RoomsHelper::RoomList& rooms) {
    for (const auto& room : rooms) {
        auto& row = roomItemPrefab.Instantiate(roomItemsContainer.Get()).Require<RoomItem>();
        row.Init(room, [this](int roomNumber) { OnRoomChosen(roomNumber); });
    }
}

void ChooseRoomPopup::OnRoomChosen(int roomNumber) {
    UIMainHeader::GoBattleInRoom(roomNumber);
    Close();
}

void ChooseRoomPopup::Close() {
    for (const auto& button : {closeButton, backButton}) {
        // Drops the handlers before the node goes, so that neither button can call Close again.
        if (button) button->Clicked.Clear();
    }
    GetNode().Destroy();
}

}  // namespace Quorvane
