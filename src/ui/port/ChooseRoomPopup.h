#pragma once

#include "core/resources/Assets.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/port/RoomsHelper.h"

namespace Quorvane {

/// One room of the list.
class RoomItem : public Component {
public:
    // Set by the layout.
    Ref<Image> image;
    Ref<Text> roomName, roomRanks;
    Ref<Button> roomButton;

    void Init(const Models::RoomSettings& roomSettings, std::function<void(int roomNumber)> onChooseRoom);
    /// "I - II - III"
    static std::string GetRanks(const std::vector<int>& ranks);

protected:
    void OnCreate() override;

private:
    int _roomNumber = 0;
    std::function<void(int)> _onChooseRoom;
};

/// Lists battle rooms, and starts a battle in the one that the player taps. Closing destroys it.
class ChooseRoomPopup : public Component {
public:
    // Set by the layout. Both buttons are optional.
    ObjectTemplate roomItemPrefab;
    Ref<Node> roomItemsContainer;
    Ref<Button> closeButton, backButton;

    void Init(const RoomsHelper::RoomList& rooms);
    void OnRoomChosen(int roomNumber);
    void Close();

protected:
    void OnCreate() override;
};

void Lay(RoomItem& row, Node& root);
void Lay(ChooseRoomPopup& popup, Node& root);

}  // namespace Quorvane
