/*
 * Fills the two sides of the score table from the players' holder and keeps them in order of
 * damage. The table sorts a side, hands the ship at a place to the row there, and refills when a
 * change leaves a participant out of order with a neighbour. Filled rows listen to the match's
 * `StatsChanged` as well: a row whose participant changed stores the new figures and rewrites its
 * own score, so a change that keeps the order needs no refill.
 */
#include "ui/battle_hud/UITable.h"

#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/Ship.h"
#include "battle/ships/bots/BotConfig.h"
#include "battle_rules/server/entities/PlayerEntity.h"
#include "core/util/Utils.h"
#include "model/builders/ShipDummy.h"
#include "model/data/Awards.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/framework/widgets/SetVisible.h"

namespace Quorvane {

namespace {

// Sorts its own copy of the list. Null entries must go first, because the sort dereferences what
// is left. Equal damage keeps the given order: 300, null, 500, 300 becomes 500, 300, 300, with the
// two 300s as they stood.
PlayersHolder::Players ByDamage(PlayersHolder::Players side) {
    std::erase_if(side, [](const auto& participant) { return !participant; });
    std::ranges::stable_sort(side, std::greater{}, [](const auto& participant) { return participant->Damage(); });
    return side;
}

// A row comes on with the first ship it shows; a place without a ship only empties its row.
void FillRows(const std::vector<Ref<UITableItem>>& rows, const PlayersHolder::Players& side, int places) {
    // With 5 places and 3 participants who have ships, rows 0 to 2 are filled and rows 3 and 4
    // emptied; a row from 5 on is not touched.
    for (int place = 0; place < std::min<int>(places, std::ssize(rows)); ++place) {
        Ship* ship = place < std::ssize(side) ? side[place]->Ship() : nullptr;
        // `Init` reads the name from the ship's dummy, so a ship without one counts as an empty
        // place.
        if (!ship || !ship->HasDummy()) {
            rows[place]->Deinit();
            continue;
        }
        rows[place]->Enable();
        rows[place]->Init(*ship);
    }
}

}  // namespace

Player* UITableItem::Participant() const {
    return _ship ? _ship->Player() : nullptr;
}

void UITableItem::Init(Quorvane::Ship& ship) {
    _ship = ship;
    player->SetActive(true);
    SetVisible(imageSelf, ship.IsMine());
    // Kept in a local so that number and icon agree for a bot too, whose rank is random. The text
    // counts from 1: rank 4 reads "5" but takes icon 4.
    const int rank = ShipRank(ship);
    textRank->SetText(std::to_string(rank + 1));
    imageRank->SetSprite(PresentationServices::ViewData().RankIcon(rank));
    textName->SetText(ship.PlayerName());
    SetVisible(imageDead, ship.Dead());
    imageShip->SetSprite(PresentationServices::ViewData().ShipType(ship.Category()).right);
    textShip->SetText(ship.Dummy().Name);
    if (const Player* participant = Participant()) ShowScore(*participant);
    // A refill calls `Init` again on a row in use; the flag keeps it from subscribing twice.
    if (!std::exchange(_isSubscribed, true)) BattleServices::Match().StatsChanged.Add(this, &UITableItem::StatsChanged);
}

void UITableItem::Deinit() {
    _ship = nullptr;
    player->SetActive(false);
    SetVisible(imageSelf, false);
    // An empty row may be emptied again at the next refill; by then the flag is false and nothing
    // is removed.
    if (std::exchange(_isSubscribed, false))
        BattleServices::Match().StatsChanged.Remove(this, &UITableItem::StatsChanged);
}

void UITableItem::Clear() {
    for (const auto& text : {textRank, textName, textShip, textKills, textDamage}) text->SetText({});
}

int UITableItem::ShipRank(const Quorvane::Ship& ship) {
    if (!ship.Player() || !ship.Player()->IsBot()) return ship.PlayerLevel();
    return RandomHelper::Random().Range(BotConfig::MinBotPlayerFakeRank, BotConfig::MaxBotPlayerFakeRank + 1);
}

// Matches by player id, not by ship. The figures replace the stored ones instead of adding to
// them, so the event has to carry totals. They are stored before `ShowScore` asks the participant
// for its score.
void UITableItem::StatsChanged(Quorvane::Ship* changed, int damage, int kills) {
    const Player* participant = Participant();
    if (!participant || !changed || changed->PlayerId() != participant->Id() || !participant->PlayerEntity()) return;
    auto& statistics = *participant->PlayerEntity()->Statistics;
    statistics.Damage = damage;
    statistics.Kills = kills;
    ShowScore(*participant);
}

void UITableItem::ShowScore(const Player& participant) {
    textKills->SetText(std::to_string(participant.Kills()));
    textDamage->SetText(std::to_string(participant.Damage()));
}

// Rows are collected in the order the search finds them, and that order decides which place each
// one shows. They start blank and disabled until `FillRows` has a ship for them.
void UITable::OnSpawn() {
    const auto collect = [](const Node& box) {
        Rows rows;
        for (UITableItem* row : box.FindAllInChildren<UITableItem>(Search::IncludeInactive)) {
            row->Clear();
            row->Disable();
            rows.emplace_back(row);
        }
        return rows;
    };
    _team = collect(*boxTeam);
    _enemy = collect(*boxEnemy);
}

void UITable::OnShow() {
    BattleServices::Match().StatsChanged.Add(this, &UITable::OnStatsChange);
    ShowPlayersStats();
}

void UITable::OnHide() {
    BattleServices::Match().StatsChanged.Remove(this, &UITable::OnStatsChange);
}

void UITable::ShowPlayersStats() {
    const auto teammates = ByDamage(BattleServices::PlayersHolder().Teammates());
    const auto enemies = ByDamage(BattleServices::PlayersHolder().Enemies());
    // Names the first of each side, whatever its damage; with a side still empty the names stay as they were.
    if (!teammates.empty() && !enemies.empty()) {
        teamBest->SetText(teammates.front()->Name());
        enemyBest->SetText(enemies.front()->Name());
    }
    const auto* mode = BattleServices::Match().GetSelectedBattleModeDataByMode();
    // Half the mode's players make a side: 10 give 5 places. Without a mode there are 0 places,
    // and the rows stay as they are.
    const int places = mode ? mode->MaxPlayers / 2 : 0;
    FillRows(_team, teammates, places);
    FillRows(_enemy, enemies, places);
}

void UITable::OnStatsChange(Ship* ship, int, int) {
    const Player* participant = ship ? ship->Player() : nullptr;
    if (participant && (IsOutOfPlace(_team, *participant) || IsOutOfPlace(_enemy, *participant))) ShowPlayersStats();
}

// Compares with the direct neighbours alone, which is enough when one figure changes in a sorted
// side: in 500, 300, 200, a rise from 200 to 350 passes the row above. The comparisons are strict,
// so a tie causes no refill. Empty neighbours are ignored, and a participant who is not on this
// side gives false, which lets the caller ask both sides.
bool UITable::IsOutOfPlace(const Rows& side, const Player& participant) {
    const auto row = std::ranges::find(side, &participant, [](const auto& item) { return item->Participant(); });
    if (row == side.end()) return false;
    const Player* above = row == side.begin() ? nullptr : row[-1]->Participant();
    const Player* below = row + 1 == side.end() ? nullptr : row[1]->Participant();
    return (above && above->Damage() < participant.Damage()) || (below && participant.Damage() < below->Damage());
}

}  // namespace Quorvane
