// What the player sees of the shown answer: the rows of slots, the floor of ships, the level and the selection.

#include "ui/shipyard/NewUIShipYard.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/UnsentBattleResults.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "core/localization/Localization.h"
#include "model/CommonData.h"
#include "model/Names.h"
#include "model/PlayerData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/port/UIMainHeader.h"
#include "ui/shipyard/NewShipYardSlot.h"
#include "ui/shipyard/ShipInYard.h"
#include "ui/shipyard/ShipNationsData.h"
#include "ui/shipyard/UIMoneyNewShipyard.h"

namespace Quorvane {

namespace {

using State = Rest::QueueOperationState;

// The floor's scroll: the margin at either end and the step of each frame, both of the whole range.
constexpr float pos = 0.1f, step = 0.015f;
// Share of the scroll range taken off the position of a new trial frame, so that the row stops a
// little before it.
constexpr float OFFSET_FOR_VISUAL = 0.03f;
/// Far enough to take the panels off any screen while the info panel is open.
constexpr Vec2 offset{10000, 10000};
constexpr float CentreTolerance = 150;

// Null when the level has no entry, which callers must test. The pointer leads into `yard.Levels`
// and lasts only as long as that list is unchanged.
const Rest::ShipyardLevelResponse* LevelEntry(const Rest::ShipyardResponse& yard, int level) {
    const auto found = std::ranges::find(yard.Levels, level, &Rest::ShipyardLevelResponse::Level);
    return found == yard.Levels.end() ? nullptr : &*found;
}

}  // namespace

void NewUIShipYard::OnCreate() {
    BaseUICloseable::OnCreate();
    moreProduction->Clicked.Add(*this, [this] { MoreProductionClicked(); });
    moreQueue->Clicked.Add(*this, [this] { MoreQueueClicked(); });
    UIServices::UIManager().Bind(toBattle, UIEnums::UINewShipYardBattleButton, [this] { ToBattleClicked(); });
    addWoodToQueueSlot->Clicked.Add(*this, [this] { AddWoodToQueueSlot(); });
    goToInfo->Clicked.Add(*this, [this] { WorkShopInfoButtonClicked(); });
    backButtonFromInfo->Clicked.Add(*this, [this] { WorkShopInfoButtonClicked(); });
    backButton->Clicked.Add(*this, [] { UIServices::UI().ShowMainMenu(); });
}

// The rows and the floor flex, and the canvas grows with a wide screen, so they take its extra width by themselves.
void NewUIShipYard::OnSpawn() {
    BaseUICloseable::OnSpawn();
}

void NewUIShipYard::OnShow() {
    Sync([this] {
        RefreshCurrentViews();
        CoreServices::EventsManager().Raise(EventLogic::ShipyardInitialized);
        TargetFirst();
    });
}

void NewUIShipYard::HandleHardwareBackButton(FlagEventArgs& press) {
    // Going to the main menu uses up the press; setting the flag tells later handlers so, and one
    // already set means that another handler took it.
    if (press.flag) return;
    press.flag = true;
    UIServices::UI().ShowMainMenu();
}

void NewUIShipYard::ToBattleClicked() {
    if (!isBusy) UIMainHeader::GoBattle();
}

void NewUIShipYard::WorkShopInfoButtonClicked() {
    // Whether Info is active is the only record of whether the panels are moved away. The shift is
    // relative, so opening and closing must alternate: a panel at (0, -40) goes to (10000, 9960)
    // and comes back to (0, -40).
    const bool open = !Info->IsActive();
    Info->SetActive(open);
    for (const auto& panel : {contentPanel, topPanel}) {
        RectTransform& rect = RectTransform::Of(*panel);
        rect.SetAnchoredPosition(rect.AnchoredPosition() + (open ? offset : -offset));
    }
}

// The floor

void NewUIShipYard::ShowShips() {
    // Cards are matched to the lacking ships by position, and new ones are made only when the
    // existing ones run out. A card that already shows the right ship is left alone and keeps its
    // amounts; a new or reassigned one gets fixed amounts until InitAllShips fills in its own.
    int index = 0;
    for (const auto& [id, data] : BackendServices::CommonData().ShipsMap) {
        if (!BackendServices::Backend().LackShip(id)) continue;
        if (index < std::ssize(items)) {
            if (items[index]->shipIndex != id) items[index]->Init(id, 0, 2000, *this, 0, 20);
        } else {
            items.emplace_back(allShipsSlot.Instantiate(parentForAllShipsSlots.Get()).Require<ShipInYard>());
            items.back()->Init(id, 0, 2000, *this, 0, 20);
        }
        ++index;
    }
}

void NewUIShipYard::CreateShip(int index) {
    auto& card = allShipsSlot.Instantiate(parentForAllShipsSlots.Get()).Require<ShipInYard>();
    card.Init(index, 0, 2000, *this, 0, 20);
    items.emplace_back(card);
}

void NewUIShipYard::InitAllShips() {
    for (const auto& card : items) {
        const int ship = card->shipIndex;
        const int total = GetTotalNeededSparePartFromId(ship);
        // A total of -1 leaves the card as it was. The others are given `currentWorkShopLevel`,
        // which RefreshAmounts has to set beforehand.
        if (total == -1) continue;
        card->Init(ship, GetCurrentSparePartFromId(ship), total, *this, currentWorkShopLevel,
                   GetRequiredShipyardLevel(ship).value_or(0));
    }
    // Ten passes settle the cards whose places lean on one another.
    for (int pass = 0; pass < 10; ++pass) {
        for (const auto& card : items) {
            const auto* entry = FindEntry(card->shipIndex);
            if (entry && entry->Position != -1) card->GetNode().SetSiblingIndex(entry->Position);
        }
    }
}

// The level and the amounts

void NewUIShipYard::RefreshAmounts() {
    const auto* yard = Static();
    if (!_resp || !yard) return;
    woodCount->SetText(std::to_string(_resp->Woods));
    moreProductionPrice->SetText(std::to_string(yard->RentSlotConfig.Price.Value));
    moreQueuePrice->SetText(std::to_string(yard->BuySlotConfig.Price.Value));
    if (_respCrossed) {
        // Balances that another change crossed may hold it or lack it, even where they equal the copy's: the REST
        // client has the copy read again from the backend, and the bar shows the copy's.
        if (money) money->InitValues(0, 0, 0);
    } else if (money) {
        money->RefreshAmounts(_resp->Gold, _resp->Silver, _resp->Points);
    }

    if (BackendServices::CommonData().Shipyard.size() != 1)
        throw std::logic_error("The shipyard's level bar needs one shipyard");
    const int lvl = _resp->Level;
    const auto* current = LevelEntry(*yard, lvl);
    const auto* previous = LevelEntry(*yard, lvl - 1);
    // Level 1 is the only one allowed to have no entry below it; its bar then starts at 1 instead
    // of the former level's experience.
    if (!current || (lvl != 1 && !previous)) throw std::out_of_range("No shipyard level " + std::to_string(lvl));
    currentWorkShopLevel = lvl;
    SetWorkshopTitleInfo(lvl, _resp->Experience, current->Experience, lvl == 1 ? 1 : previous->Experience);
}

void NewUIShipYard::SetWorkshopTitleInfo(int lvl, int exp, int neededExp, int prevNeededExp) {
    // The new level is noted before Sync, so that a refresh caused by it finds the level unchanged
    // and does not call Sync again.
    if (lvl != currentLevel) {
        currentLevel = lvl;
        Sync();
    }
    workShopLevel->SetText(Loc("main_header_level") + " " + std::to_string(lvl));
    workshopExperience->SetText(std::to_string(exp) + "/ " + std::to_string(neededExp));
    // The bar covers the current level's part only: with 100 needed before and 300 now, 150 points
    // fill 50 of 200, a quarter. An empty span shows a full bar instead of dividing by 0.
    const int span = neededExp - prevNeededExp;
    workshopProgressBar->SetFillAmount(span == 0 ? 1 : static_cast<float>(exp - prevNeededExp) / span);
}

// The rows

NewShipYardSlot& NewUIShipYard::AddSlot(Node& parent, int shipId, const OperationState& operation, int priceToSet,
                                        bool isEmpty, bool isActive, int neededLvl) {
    auto& cell = slot.Instantiate(&parent).Require<NewShipYardSlot>();
    cell.Init(shipId, operation, *this, priceToSet, 0, isEmpty, isActive, neededLvl);
    return cell;
}

void NewUIShipYard::InstantiateProcessSlots() {
    std::vector<OperationState> active;
    for (const auto& operation : _resp->Operations) {
        if (std::ranges::count(std::array{State::InProgress, State::Complete, State::FromEndedSlot}, operation.State))
            active.push_back(operation);
    }
    const int ended = static_cast<int>(std::ranges::count(active, State::FromEndedSlot, &OperationState::State));
    fromEndedSlotActive = ended > 0;
    // Stable, so jobs that the comparer ranks equal keep the backend's order.
    std::ranges::stable_sort(active, ActiveSlotsComparer{});
    for (const auto& operation : active) {
        AddSlot(*parentForProductionSlots, ShipOfConfig(operation.ConfigId), operation, 0, false, false, 0);
    }
    // Jobs from an ended slot take a cell of their own besides `ProcessQueueSize`: with a limit of
    // 3, one such job and one counted job leave one free cell. A total above the limit adds none.
    for (int free = _resp->ProcessQueueLimit - (ended + _resp->ProcessQueueSize); free > 0; --free) {
        AddSlot(*parentForProductionSlots, EmptyId, {}, 0, true, true, 0);
    }
}

void NewUIShipYard::InstantiateQueueSlots() {
    for (const auto& operation : _resp->Operations) {
        if (operation.State == State::Pending)
            AddSlot(*parentForQueueSlots, ShipOfConfig(operation.ConfigId), operation, 0, false, false, 0);
    }
    for (int free = _resp->WaitQueueLimit - _resp->WaitQueueSize; free > 0; --free) {
        AddSlot(*parentForQueueSlots, EmptyId, {}, 0, true, false, 0);
    }

    // The slots that later levels bring, locked until then. The player keeps the ones bought beyond a level's own.
    const auto* yard = Static();
    const auto* current = yard ? LevelEntry(*yard, currentWorkShopLevel) : nullptr;
    if (!current) return;
    // A limit of 5 at a level that gives 4 means 1 bought. A later level that gives 4 adds
    // nothing, as 1 + 4 - 5 = 0; one that gives 6 adds 2 locked cells, and `shown` becomes 7, so
    // the next level adds just its own difference.
    const int bought = _resp->WaitQueueLimit - current->WaitQueueSize;
    int shown = _resp->WaitQueueLimit;
    for (const auto& level : yard->Levels) {
        if (level.Level <= currentWorkShopLevel) continue;
        const int more = bought + level.WaitQueueSize - shown;
        if (more <= 0) continue;
        for (int i = 0; i < more; ++i) AddSlot(*parentForQueueSlots, EmptyId, {}, 0, true, false, level.Level);
        shown = bought + level.WaitQueueSize;
    }
}

// Trial frames

void NewUIShipYard::TryEnqueueSomething(int shipId) {
    // Goes first, so that the former trial frame is cleared even when the new ship cannot be
    // placed, and two frames are not offered side by side.
    DestroyTryingFrame();
    if (!_resp || !CanPlace(shipId) || !HasFreeSlots()) return;
    OperationState offered{.State = State::Pending};
    auto& frame = AddSlot(*parentForQueueSlots, shipId, offered, GetEnqueuePrice(shipId).Value, false, false, 0);
    frame.SetSelected(true);
    // Behind the waiting jobs, in front of the free and locked cells.
    frame.GetNode().SetSiblingIndex(_resp->WaitQueueSize);
    // With 4 of 8 places taken the row scrolls to 0.5 - 0.03 = 0.47; an empty queue would give
    // -0.03 and is held at 0.
    const float along = std::clamp(
        static_cast<float>(_resp->WaitQueueSize) / static_cast<float>(_resp->WaitQueueLimit) - OFFSET_FOR_VISUAL, 0.0f,
        1.0f);
    scrollBarPassive->SetNormalizedPosition({along, scrollBarPassive->NormalizedPosition().y});
}

void NewUIShipYard::AddWoodToQueueSlot() {
    DestroyTryingFrame();
    if (!_resp || !_woodResponseFromStatic) return;
    OperationState offered{.State = State::Pending};
    auto& frame = AddSlot(*parentForQueueSlots, WoodId, offered, GetEnqueuePrice(WoodId).Value, false, false, 0);
    frame.SetSelected(true);
    frame.GetNode().SetSiblingIndex(_resp->WaitQueueSize);
}

void NewUIShipYard::DestroyTryingFrame() {
    for (auto* cell : parentForQueueSlots->FindAllInChildren<NewShipYardSlot>(Search::IncludeInactive)) {
        if (cell->isTryingFrame) cell->GetNode().Destroy();
    }
}

// Selection

void NewUIShipYard::DeselectedAll() {
    for (const auto& card : items) card->SetSelected(false);
    for (const auto& row : {parentForQueueSlots, parentForProductionSlots}) {
        for (auto* cell : row->FindAllInChildren<NewShipYardSlot>(Search::IncludeInactive)) cell->SetSelected(false);
    }
}

void NewUIShipYard::TargetFirst() {
    // While `externalActivated` is set no default is picked; SelectShipRoutine clears it when the
    // ship has no card. Otherwise the lowest sibling index wins among the active cards below 99,
    // and with none nothing is selected.
    if (externalActivated) return;
    const ShipInYard* first = nullptr;
    for (const auto& card : items) {
        const int index = card->GetNode().SiblingIndex();
        if (index < 99 && card->GetNode().IsActive() && (!first || index < first->GetNode().SiblingIndex()))
            first = card.Get();
    }
    if (first) SelectShip(first->shipIndex);
}

void NewUIShipYard::SelectShip(int shipId) {
    // Two routines at once could pull the scroll towards different cards.
    _selecting.Stop();
    _selecting = StartRoutine(SelectShipRoutine(shipId));
}

Routine NewUIShipYard::SelectShipRoutine(int shipId) {
    co_await Wait::NextFrame();
    // The cards may change during a sync, so the ship is looked for only after it.
    co_await Wait::Until([this] { return !isSyncing; });
    const auto found = std::ranges::find(items, shipId, [](const Ref<ShipInYard>& card) { return card->shipIndex; });
    if (found == items.end()) {
        externalActivated = false;
        co_return;
    }
    // A copy, as `items` may grow during the waits below and invalidate `found`.
    Ref<ShipInYard> card = *found;
    card->OnClick();
    // Both are tested again after each frame's wait, since either may be gone by then.
    while (card && scrollAllShips) {
        const float centre = scrollAllShips->GetRect().ScreenRect().Center().x;
        const float x = card->GetRect()->ScreenRect().Center().x;
        if (std::abs(x - centre) <= CentreTolerance) break;
        const Vec2 at = scrollAllShips->NormalizedPosition();
        const bool down = x < centre;
        // Ends the scroll at the margin on the side it moves to, for cards too near an end to be
        // centred. With a card left of the centre, a position of 0.5 falls by 0.015 a frame and
        // stops once it is below 0.1.
        if (down ? at.x < pos : at.x > 1 - pos) break;
        scrollAllShips->SetNormalizedPosition({at.x + (down ? -step : step), at.y});
        co_await Wait::NextFrame();
    }
}

}  // namespace Quorvane
