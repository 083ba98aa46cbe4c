/*
 * Lets the player pick a ship from a list of cards and sends the choice to the battle. Init stores
 * the allowed ships, the respawns and the time; OnShow then builds the cards, settles the
 * selection and starts the countdown, so Init has to come first. A change of selection raises the
 * static CheckActiveHarborItem, whose handler ShowShipInfo updates the stats and, before the match
 * starts, the preview ship. The static `lockInterface` is set when a choice is sent and cleared by
 * the next showing.
 */
#include "ui/battle_hud/UIChooseShip.h"

#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "backend/BackendServices.h"
#include "battle/BattleServices.h"
#include "battle/MapBattle.h"
#include "battle/Match.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/client/BattleController.h"
#include "battle/ships/Ship.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "core/settings/Settings.h"
#include "presentation/environment/CheckWaterSettingsCommand.h"
#include "presentation/views/ShipMenuView.h"
#include "presentation/views/ShipViewData.h"
#include "ui/UIServices.h"
#include "ui/battle_hud/IndicatorController.h"
#include "ui/battle_hud/PhaseScreens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/framework/widgets/SetVisible.h"
#include "ui/shipyard/ShipParamsForUI.h"
#include "ui/shipyard/UISimpleShipStats.h"
#include "ui/shipyard/UITreeShipyardShipSlot.h"

namespace Quorvane {

namespace {

// The value on the display at which CountDown sends the choice. From 10 it is reached after eight
// seconds, which leaves two for the answer.
constexpr int SecondsLeftAtAutoChoice = 2;

// False as well when there is no player of one's own yet, so no card is then marked as sunk.
bool WasSailed(int shipId) {
    const Player* self = BattleServices::PlayersHolder().SelfPlayer();
    return self && std::ranges::count(self->ChosenShips(), shipId) > 0;
}

}  // namespace

// May be called again while the screen is open. The cards and a running countdown are not touched
// then: the new ids and time are taken up by the next OnShow.
void UIChooseShip::Init(std::vector<std::uint8_t> shipsIds, int availableRespawnShipsCount, int secondsLeft) {
    // Takes off the handler added by an earlier Init; without this each further call would make
    // ShowShipInfo run once more per change.
    Deinit();
    _aliveShipIds = std::move(shipsIds);
    _availableShipsCount = availableRespawnShipsCount;
    // A hidden screen starts from the ship that the backend holds as current. An open one keeps
    // what the player has picked.
    if (!Showed()) _selectedShipId = BackendServices::Backend().Player().CurrentShip;
    countOfAvalibleShips->SetText(std::to_string(_availableShipsCount));
    CheckActiveHarborItem.Add(this, &UIChooseShip::ShowShipInfo);
    CheckHarborItem();

    _timeLeft = secondsLeft;
    // Zero means no time limit is shown. A countdown that is already running keeps its display.
    if (_timeLeft == 0 && !_countdown) {
        ShowCountDown(false);
        chooseYourShipNote->SetActive(true);
        countdownNote->SetActive(false);
    }
    BattleServices::Match().Started() ? shipIndicators->PopulateIndicators() : shipIndicators->FakePopulateIndicators();
}

// Called from Init and not from OnHide, so the stats still follow the selection while the screen
// is hidden.
void UIChooseShip::Deinit() {
    CheckActiveHarborItem.Remove(this, &UIChooseShip::ShowShipInfo);
    _timeLeft = _availableShipsCount = 0;
    countOfAvalibleShips->SetText({});
}

void UIChooseShip::OnShow() {
    SetBattleButtonActivityState(true);
    UIServices::UIManager().Bind(battleButton, UIEnums::UIChooseShip_ToBattle, [this] { BattleButtonPressed(); });
    // The cards must exist before Preselect, which searches them, and the selection must be
    // settled before CheckHarborItem shows it.
    BuildList();
    ShowChoiceSent(false);
    Preselect();
    CheckHarborItem();
    // Started with the time that the last Init or SetTimeLeft left behind; zero starts none.
    if (_timeLeft != 0) _countdown = StartRoutine(CountDown(_timeLeft));

    if (BattleServices::Match().Started()) {
        shipIndicators->ShowRealShipsStatus();
        Ship::ShipDeath.Add(*this, [this] { HandleShipDeath(); });
    } else {
        shipIndicators->FakeConnectingShip();
    }
    UISound::Post("UI_WindowOpen");
    if (Settings::Inst().WaterType.Int() == 0) CheckWaterSettingsCommand().DoCommand();
}

void UIChooseShip::OnHide() {
    ClearPreviewShip();
    UIServices::UIManager().UnBind(UIEnums::UIChooseShip_ToBattle);
    _countdown.Stop();
    // ShipDeath belongs to the class and not to one ship, so the subscription would outlast this
    // showing. Removing is done even if the match hadn't started and nothing was added.
    Ship::ShipDeath.RemoveAll(*this);
    shipIndicators->StopTimer();
    UISound::Post("UI_WindowClose");
}

void UIChooseShip::HandleHardwareBackButton(FlagEventArgs& press) {
    OpenBattleSettingsOnBack(press);
}

void UIChooseShip::SetBattleButtonActivityState(bool state) {
    SetVisible(battleButton, state);
}

void UIChooseShip::BattleButtonPressed() {
    const Player* self = BattleServices::PlayersHolder().SelfPlayer();
    // The lock makes a second press do nothing, and also the automatic choice after the player has
    // already sent one. Without a player nothing is sent and the screen stays open to input.
    if (lockInterface || !self) return;
    // A referee in this process answers before the call returns.
    ShowChoiceSent(true);
    BattleServices::Match().Battle().Actions().ChosenShip(self->Id(), _selectedShipId);
    UISound::Post("UI_ClickBattleStart");
}

void UIChooseShip::ShowChoiceSent(bool sent) {
    lockInterface = sent;
    SetVisible(Blinker, sent);
    chooseYourShipNote->SetActive(!sent);
    countdownNote->SetActive(sent);
}

// Compares as bytes, the type in which the ids arrive, so it holds for ids from 0 to 255.
bool UIChooseShip::IsAllowed(int shipId) const {
    return std::ranges::count(_aliveShipIds, static_cast<std::uint8_t>(shipId)) > 0;
}

void UIChooseShip::BuildList() {
    // The exchange empties the member before the old cards are taken apart, so the list never
    // holds a destroyed card. Each card drops its handler and toggle group first.
    for (const auto& item : std::exchange(_chooseShipItems, {})) {
        item->ShipSlot->SetActionNull();
        item->ShipSlot->SetToggleGroup(nullptr);
        item->GetNode().Destroy();
    }
    std::vector<int> ships = ShipParamsForUI::OwnedShipsStrongestFirst();
    const auto inThisBattle = [this](int id) { return IsAllowed(id) || WasSailed(id); };
    // Ships of this battle move to the front, and both parts stay strongest first. With 7, 3, 9, 4
    // owned, 9 allowed and 3 already sailed, the list becomes 3, 9, 7, 4.
    std::ranges::stable_partition(ships, inThisBattle);
    for (const int id : ships) {
        UITreeChooseShipSlot& item = AddCard(id);
        item.SetDeath(WasSailed(id));
        if (!inThisBattle(id)) item.SetGray();
    }
}

UITreeChooseShipSlot& UIChooseShip::AddCard(int shipId) {
    auto& item = cardTemplate.Instantiate(ShipsScrollContent.Get()).Require<UITreeChooseShipSlot>();
    UITreeShipyardShipSlot& card = *item.ShipSlot;
    card.SetToggleGroup(&ShipsScrollContent->Require<ToggleGroup>());
    card.SetShipID(shipId);
    // Switched on before the handler is added below, so marking the current ship doesn't pass
    // through OnShipToggled and play the click.
    if (shipId == _selectedShipId) card.ItemToggle->SetIsOn(true);
    card.shipIdToggled.Add(this, &UIChooseShip::OnShipToggled);
    _chooseShipItems.emplace_back(item);
    return item;
}

// Keeps a selection that is still allowed. Otherwise it takes the first card that can be chosen,
// which BuildList's order makes the strongest; if there is none, the old selection stays.
void UIChooseShip::Preselect() {
    if (IsAllowed(_selectedShipId)) return;
    const auto first = std::ranges::find_if(_chooseShipItems, [](const auto& item) { return item->CanChoose; });
    if (first == _chooseShipItems.end()) return;
    UITreeShipyardShipSlot& card = *(*first)->ShipSlot;
    // AddCard has given each card its id, so `value()` finds one here.
    _selectedShipId = card.ShipID().value();
    card.ItemToggle->SetIsOn(true);
    card.ForceRefresh();
}

// An empty id leaves the selection as it was and only plays the sound.
void UIChooseShip::OnShipToggled(std::optional<int> shipId) {
    if (shipId) {
        _selectedShipId = *shipId;
        CheckHarborItem();
    }
    UISound::Post("UI_ClickShip");
}

void UIChooseShip::ShowShipInfo() {
    simpleShipStats->ShowShipInfo(_selectedShipId);
    // Until the screen is shown there may be no map yet, and nothing would take the preview away again.
    if (Showed() && !BattleServices::Match().Started()) ChangePreviewShip(_selectedShipId);
}

void UIChooseShip::ChangePreviewShip(int selectedShipID) {
    const MapBattle* map = BattleServices::MapBattle();
    if (!map) return Log::Error("UIChooseShip: there is no App.MapBattle!");
    if (!map->chooseShipSpawnPoint) {
        return Log::Error("UIChooseShip: cant spawn preview ship: no spawn point on MapBattle {}!",
                          map->GetNode().Name());
    }
    // Comes after the map checks, so a missing map or spawn point leaves the present preview
    // standing.
    ClearPreviewShip();
    const auto* data = BackendServices::CommonData().GetShipDataSafe(selectedShipID);
    if (data) _previewShip = ShipViewDataMap::Of(selectedShipID).SpawnMenu(*map->chooseShipSpawnPoint);
    // Covers both an unknown ship and a failed spawn. A preview exists only if `data` was found,
    // so `data` can be read below without another check.
    if (!_previewShip) return Log::Error("Could not find ShipViewData for ship id = {}", selectedShipID);

    CoreServices::EventsManager().Raise(EventLogic::ShipSelectedInBattle, selectedShipID);
    _previewShip->SetFlag(BackendEx::GetShipFlag(selectedShipID));
    _previewShip->SetSailsSkin(BackendEx::GetShipSkin(selectedShipID), data->Category);
}

// ChangePreviewShip counts on the reference being empty after this, as it then tests it to learn
// whether the spawn worked.
void UIChooseShip::ClearPreviewShip() {
    if (_previewShip) _previewShip = _previewShip->Deinit();
}

void UIChooseShip::HandleShipDeath() {
    shipIndicators->ShowRealShipsStatus();
}

void UIChooseShip::ShowCountDown(bool shown) {
    SetVisible(countDown, shown);
    if (countDownRow) countDownRow->SetActive(shown);
}

// Shows each number for one second, from `seconds` down to 1, and then hides the display. OnHide
// stops it through `_countdown`, so a closed screen sends no choice.
Routine UIChooseShip::CountDown(int seconds) {
    ShowCountDown(true);
    for (int shown = seconds; shown > 0; --shown) {
        countDown->SetText(std::to_string(shown));
        if (shown == SecondsLeftAtAutoChoice) BattleButtonPressed();
        co_await Wait::Seconds(1);
    }
    ShowCountDown(false);
}

}  // namespace Quorvane
