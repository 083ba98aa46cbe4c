#pragma once

#include <cstdint>
#include <vector>

#include "core/resources/Assets.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

class IndicatorController;
class ShipMenuView;
class UISimpleShipStats;
class UITreeChooseShipSlot;

/// Where the player picks the ship to sail: before the battle, and after each sinking. Two seconds before the time is
/// up it sends the choice by itself.
class UIChooseShip : public BaseUICloseable {
public:
    /// The selection has changed.
    static inline Event<> CheckActiveHarborItem;
    /// From the sending of the choice until the screen is next shown.
    static inline bool lockInterface = false;

    // Set by the layout.
    ObjectTemplate cardTemplate;
    Ref<Button> battleButton;
    Ref<Text> countOfAvalibleShips, countDown;
    /// The countdown with its label, shown and hidden as one.
    Ref<Node> countDownRow;
    /// The cards' parent, which carries their toggle group.
    Ref<Node> ShipsScrollContent;
    Ref<Image> Blinker;
    Ref<Node> chooseYourShipNote, countdownNote;
    Ref<UISimpleShipStats> simpleShipStats;
    Ref<IndicatorController> shipIndicators;

    /// Respawns left.
    int AvailableShipsCount() const { return _availableShipsCount; }
    /// The seconds that the next showing counts down from.
    int TimeLeft() const { return _timeLeft; }
    void SetTimeLeft(int seconds) { _timeLeft = seconds; }

    /// `shipsIds` are those that the referee lets the player sail now. While it is shown the selection stays.
    void Init(std::vector<std::uint8_t> shipsIds, int availableRespawnShipsCount, int secondsLeft);
    void SetBattleButtonActivityState(bool state);
    void BattleButtonPressed();
    static void CheckHarborItem() { CheckActiveHarborItem.Raise(); }

protected:
    void OnShow() override;
    void OnHide() override;
    void HandleHardwareBackButton(FlagEventArgs& press) override;

private:
    void Deinit();
    bool IsAllowed(int shipId) const;
    void BuildList();
    UITreeChooseShipSlot& AddCard(int shipId);
    void Preselect();
    void OnShipToggled(std::optional<int> shipId);
    void ShowShipInfo();
    void ChangePreviewShip(int selectedShipID);
    void ClearPreviewShip();
    void ShowChoiceSent(bool sent);
    void HandleShipDeath();
    Routine CountDown(int seconds);
    void ShowCountDown(bool shown);

    std::vector<std::uint8_t> _aliveShipIds;
    int _availableShipsCount = 0;
    int _timeLeft = 0;
    int _selectedShipId = 0;
    std::vector<Ref<UITreeChooseShipSlot>> _chooseShipItems;
    Ref<ShipMenuView> _previewShip;
    RoutineHandle _countdown;
};

void Lay(UIChooseShip& screen, Node& root);

}  // namespace Quorvane
