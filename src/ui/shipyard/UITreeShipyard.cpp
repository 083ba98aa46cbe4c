/*
 * Builds the tree of ships sold for money: a column for each rank, crossed by a row for each of
 * the light, medium and heavy classes. PopulateScrollView builds it once, called from OnCreate,
 * from the backend's Initialized event or at the latest from OnShow. It sorts the ships by power,
 * and the filters keep that order, so the cards within a price group run from low to high power.
 * Toggling a card leads through OnShipSlotToggled to the separate TreeShipyardStats panel, which
 * the tree also hides when it is deselected or closed.
 */
#include "ui/shipyard/UITreeShipyard.h"

#include <chrono>

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "core/boot/Boot.h"
#include "core/util/Utils.h"
#include "model/CommonData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/framework/widgets/SetVisible.h"
#include "ui/shipyard/ShipParamsForUI.h"
#include "ui/shipyard/UITreeShipyardShipSlot.h"
#include "ui/shipyard/UITreeShipyardStats.h"

namespace Quorvane {

namespace {

using Category = ::Contracts::ShipCategory;
using Ships = UITreeShipyard::Ships;
// The position in this array is the row number used throughout PopulateScrollView: 0 light, 1
// medium, 2 heavy. The rows of a column prefab are addressed by the same number.
constexpr std::array Categories{Category::Light, Category::Medium, Category::Heavy};

const Models::MoneyPrice* MoneyPriceOf(const Models::ShopItem* item) {
    return item && item->Price ? item->Price->As<Models::MoneyPrice>() : nullptr;
}

Ships OfCategory(int category, const Ships& ships) {
    Ships found;
    for (const auto* ship : ships) {
        if (static_cast<int>(ship->Category) == category) found.push_back(ship);
    }
    return found;
}

Ships AtRank(int rank, const Ships& ships) {
    Ships found;
    for (const auto* ship : ships) {
        if (ship->Rank == rank) found.push_back(ship);
    }
    return found;
}

std::vector<int> Sorted(const Ships& ships) {
    std::vector<int> ids;
    for (const auto* ship : ships) ids.push_back(ship->Id);
    std::ranges::stable_sort(ids, UITreeShipyard::ShipPriceTypeComparer{});
    return ids;
}

}  // namespace

void UITreeShipyardColumn::SetRank(int rank) {
    // Even ranks get the coloured background, so neighbouring columns alternate: 2 and 4 have it,
    // 1 and 3 do not.
    SetVisible(_backColor, rank % 2 == 0);
    _rankText->SetText(Utils::ArabicNumToRomanText(rank));
}

// The mode is a set of bits, one for each line, so directions combine freely: Left | Right | Up
// shows three lines and hides the one below.
void UITreeShipyardCategoryLinkSlot::SetCategoryLinkMode(int mode) {
    _links = mode;
    SetVisible(_upLinkLine, mode & Up);
    SetVisible(_downLinkLine, mode & Down);
    SetVisible(_leftLinkLine, mode & Left);
    SetVisible(_rightLinkLine, mode & Right);
}

// Orders ships by the kind of money they cost, with gold last: a silver ship against a gold one
// gives -1, the reverse 1, and two of the same kind 0. A ship without a shop item comes before one
// that has an item.
int UITreeShipyard::ShipPriceTypeComparer::Compare(int x, int y) const {
    const auto* first = BackendServices::Backend().GetShipyardItemByShipId(x);
    const auto* second = BackendServices::Backend().GetShipyardItemByShipId(y);
    if (!first || !second) return !first && !second ? 0 : !first ? -1 : 1;
    const auto* a = MoneyPriceOf(first);
    const auto* b = MoneyPriceOf(second);
    if (!a || !b) return -1;
    if (a->Kind == b->Kind) return 0;
    return a->Kind == Models::MoneyKinds::Gold ? 1 : -1;
}

UITreeShipyard::ShipPriceType UITreeShipyard::GetShipPriceTypeByShipId(int id) {
    return ShipHelper::GetPriceTypeByShip(id);
}

std::map<UITreeShipyard::ShipPriceType, std::vector<int>> UITreeShipyard::GroupShipsByPrice(
    const std::vector<int>& ships) {
    // Both kinds are entered up front, even when no ship falls into them, because
    // PopulateScrollView reads the groups with at(), which throws on a missing key.
    std::map<ShipPriceType, std::vector<int>> groups{{ShipPriceType::Silver, {}}, {ShipPriceType::Gold, {}}};
    for (const int id : ships) groups[GetShipPriceTypeByShipId(id)].push_back(id);
    return groups;
}

int UITreeShipyard::FindFirstRank(const Ships& allShips) {
    if (allShips.empty()) throw std::invalid_argument("No ships to rank");
    return std::ranges::min(allShips, {}, &Models::MoravelData::Rank)->Rank;
}

int UITreeShipyard::FindLastRank(const Ships& allShips) {
    if (allShips.empty()) throw std::invalid_argument("No ships to rank");
    return std::ranges::max(allShips, {}, &Models::MoravelData::Rank)->Rank;
}

// A category without ships ends in the same exception as an empty list, so callers check for that
// first.
int UITreeShipyard::FindFirstRank(int category, const Ships& allShips) {
    return FindFirstRank(OfCategory(category, allShips));
}

int UITreeShipyard::FindFirstShipIdInRow(const Ships& allShips) {
    if (allShips.empty()) throw std::runtime_error("Can't find first ship");
    return Sorted(AtRank(FindFirstRank(allShips), allShips)).front();
}

// Takes the highest rank, then the last ship there in price order. If that rank holds silver ships
// 12 and 15 and gold ship 30, the result is 30, even when 15 has more power.
int UITreeShipyard::FindLastShipIdInRow(const Ships& allShips) {
    if (allShips.empty()) throw std::runtime_error("Can't find last ship");
    return Sorted(AtRank(FindLastRank(allShips), allShips)).back();
}

int UITreeShipyard::FindFirstShipInAllRows(int category, const Ships& allShips) {
    const Ships ships = OfCategory(category, allShips);
    if (ships.empty()) {
        throw std::runtime_error("Can't find first ship for category " +
                                 std::string(EnumName(static_cast<Category>(category))));
    }
    return Sorted(AtRank(FindFirstRank(ships), ships)).front();
}

void UITreeShipyard::OnCreate() {
    BaseUICloseable::OnCreate();
    // Clears whatever the container holds beforehand, so that it contains only the columns built
    // here.
    _columnsContainer->DestroyChildren();
    _freeSpaceButton->Clicked.Add(*this, [this] { Deselect(); });
    Backend& backend = BackendServices::Backend();
    // The catalogue is needed for building. If the backend is not ready yet, the work waits for
    // its announcement, and the listener removes itself when that comes.
    if (backend.backendIsInitialized) return PopulateScrollView();
    backend.Initialized.Add(*this, [this] {
        BackendServices::Backend().Initialized.RemoveAll(*this);
        PopulateScrollView();
    });
}

void UITreeShipyard::OnStart() {
    _backToMainButton->Clicked.Add(*this, [this] { OnMainMenuButtonClick(); });
}

void UITreeShipyard::OnShow() {
    // The tree may have been made between the backend's announcement and its flag, and have missed both.
    if (!_populated) PopulateScrollView();
    // The layout answers for the tree as it is now, so the cards need no new pass after a change while hidden.
    Deselect();
}

void UITreeShipyard::OnHide() {
    UIServices::UI().TreeShipyardStats->Hide();
    UISound::Post("UI_ClickBack");
}

void UITreeShipyard::HandleHardwareBackButton(FlagEventArgs& press) {
    BaseUICloseable::HandleHardwareBackButton(press);
    UIServices::UI().ShowMainMenu();
}

void UITreeShipyard::OnMainMenuButtonClick() {
    UIServices::UI().ShowMainMenu();
}

void UITreeShipyard::Deselect() {
    // Turns off the cards' toggles first, then hides the figures directly, so the panel goes away
    // even if no card was selected.
    _toggleGroup->SetAllTogglesOff();
    UIServices::UI().TreeShipyardStats->Hide();
}

// An empty id means that a card was switched off, so there is no ship left to describe.
void UITreeShipyard::OnShipSlotToggled(std::optional<int> shipId) {
    auto& stats = *UIServices::UI().TreeShipyardStats;
    if (shipId) {
        stats.Show();
        stats.SetShipId(*shipId);
    } else {
        stats.Hide();
    }
    UISound::Post("UI_ClickShip");
}

void UITreeShipyard::PopulateScrollView() {
    // The flag is set before the work begins, so of the several callers only the first one builds;
    // a second pass would append all the columns again.
    if (std::exchange(_populated, true)) return;
    const auto started = std::chrono::steady_clock::now();
    Backend& backend = BackendServices::Backend();
    Ships sorted;
    // The list holds pointers into the backend's ship map and lives only as long as this call. The
    // cards are given plain ids instead.
    for (const auto& [id, data] : backend.CommonData().ShipsMap) {
        const auto* item = backend.GetShipyardItemByShipId(id);
        if (item && item->Price && item->Price->Type == "money") sorted.push_back(&data);
    }
    // Must come before FindLastRank, which throws on an empty list.
    if (sorted.empty()) return Log::Warning("The shipyard sells no ship for money");
    std::ranges::stable_sort(sorted, {}, [](const auto* ship) {
        return ShipParamsForUI::GetPower(BackendServices::PlayerData(), ship->Id);
    });
    const int maxRank = FindLastRank(sorted);

    struct Row {
        Ships ships;
        // The starting values describe an empty range, from 0 to -1, so a row without ships
        // contains no rank.
        int firstRank = 0, lastRank = -1, lastShip = -1;
    };
    std::array<Row, 3> rows;
    for (size_t c = 0; c < Categories.size(); ++c) {
        Row& row = rows[c];
        row.ships = OfCategory(static_cast<int>(Categories[c]), sorted);
        if (row.ships.empty()) continue;
        row.firstRank = FindFirstRank(row.ships);
        row.lastRank = FindLastRank(row.ships);
        row.lastShip = FindLastShipIdInRow(row.ships);
    }
    // "within" needs the rank to lie between a row's first and last ship, while "reached" asks
    // only whether the row has begun. For a row with ranks 3 to 5, rank 6 is reached but no longer
    // within.
    const auto within = [&](size_t c, int rank) { return rows[c].firstRank <= rank && rank <= rows[c].lastRank; };
    const auto reached = [&](size_t c, int rank) { return !rows[c].ships.empty() && rank >= rows[c].firstRank; };

    _typesColumnPrefab.Instantiate(_columnsContainer.Get());
    // Ranks are counted from 1 without gaps: a rank that has no ship still gets its column, just
    // without cards.
    for (int rank = 1; rank <= maxRank; ++rank) {
        auto& column = _columnPrefab.Instantiate(_columnsContainer.Get()).Require<UITreeShipyardColumn>();
        column.SetRank(rank);
        for (const auto& row : column.Rows()) row->DestroyChildren();

        // The first column has nothing before it to be linked with.
        if (rank > 1) {
            for (size_t c = 0; c < 3; ++c) {
                if (rows[c].ships.empty() || !within(c, rank)) continue;
                // A row begins at its first rank, so there is no line to the left yet. With ships
                // from rank 3 to 7, rank 3 gets Right, and ranks 4 to 7 get Left and Right.
                int links = rank == rows[c].firstRank
                                ? UITreeShipyardCategoryLinkSlot::Right
                                : UITreeShipyardCategoryLinkSlot::Left | UITreeShipyardCategoryLinkSlot::Right;
                // Up leads to row c + 1 and Down to row c - 1, each only if that row has begun.
                // For the medium row at rank 4, with light starting at 2 and heavy at 5, only Down
                // is added.
                if (c < 2 && reached(c + 1, rank)) links |= UITreeShipyardCategoryLinkSlot::Up;
                if (c > 0 && reached(c - 1, rank)) links |= UITreeShipyardCategoryLinkSlot::Down;
                Node& slot = _linkSlotPrefab.Instantiate(column.Rows()[c].Get());
                slot.SetAsFirstSibling();
                slot.Require<UITreeShipyardCategoryLinkSlot>().SetCategoryLinkMode(links);
            }
        }

        std::array<std::map<ShipPriceType, std::vector<int>>, 3> groups;
        for (size_t c = 0; c < 3; ++c) {
            std::vector<int> ids;
            for (const auto* ship : AtRank(rank, rows[c].ships)) ids.push_back(ship->Id);
            groups[c] = GroupShipsByPrice(ids);
        }
        // Silver cards go before gold ones, the same order that Sorted gives, so the ship in
        // lastShip is also the last ship card placed in its row.
        for (const ShipPriceType kind : {ShipPriceType::Silver, ShipPriceType::Gold}) {
            size_t positions = 0;
            // The fullest row decides how many places this price kind takes. With 2 light, 0
            // medium and 1 heavy silver ship there are 2 places, which makes 6 cards, 3 of them
            // empty.
            for (const auto& group : groups) positions = std::max(positions, group.at(kind).size());
            for (size_t i = 0; i < positions; ++i) {
                for (size_t c = 0; c < 3; ++c) {
                    auto& card = _slotPrefab.Instantiate(column.Rows()[c].Get()).Require<UITreeShipyardShipSlot>();
                    const auto& ids = groups[c].at(kind);
                    std::optional<int> ship;
                    if (i < ids.size()) {
                        ship = ids[i];
                        card.SetShipID(ship);
                        card.SetToggleGroup(_toggleGroup.Get());
                        // The current ship's card is switched on before the tree starts listening
                        // to it, so this preselection neither opens the figures nor plays the
                        // click sound.
                        card.ItemToggle->SetIsOn(*ship == backend.CurrentShip());
                        card.shipIdToggled.Add(this, &UITreeShipyard::OnShipSlotToggled);
                    } else {
                        // An empty card holds the place, so that silver and gold ships stay
                        // aligned across the three rows.
                        card.SetShipID(std::nullopt);
                    }
                    card.Show();
                    const Row& row = rows[c];
                    // The tests run from top to bottom and the first match wins. For a row with
                    // ranks 2 to 4 whose last ship is 40, cards at rank 1 get None, those at ranks
                    // 2 and 3 get Both, and the card of ship 40 gets Left, where the line ends.
                    card.SetBackLineMode(!reached(c, rank)               ? BackLineMode::None
                                         : rank == 1                     ? BackLineMode::Right
                                         : ship && *ship == row.lastShip ? BackLineMode::Left
                                                                         : BackLineMode::Both);
                }
            }
        }
    }
    _emptyColumnPrefab.Instantiate(_columnsContainer.Get());
    const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
    // The cast drops the fraction, so 12.9 milliseconds are logged as 12.
    Log::Warning("PopulateScrollView took: {}ms", static_cast<int>(took.count()));
}

}  // namespace Quorvane
