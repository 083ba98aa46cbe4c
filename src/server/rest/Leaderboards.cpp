/*
 * Keeps scores in one table and unpaid prizes in another, both in the database. Enter writes a
 * player's score under the end of the running period, and that end is what tells one period from
 * the next. DeliverPrizes first closes the periods that are over, which turns their best scores
 * into prizes, and then moves the player's own into messages. Table and the closing of a period
 * choose players by the same query, so a board pays by the ranking that it shows.
 */
#include "server/rest/Leaderboards.h"

#include "base/Strings.h"
#include "server/rest/Request.h"

namespace Server {

Leaderboards::Leaderboards(Database& database, const CommonData& common, const IClock& clock, int freshPerAddress)
    : _database(database), _common(common), _clock(clock), _freshPerAddress(freshPerAddress) {
    _database.Run(
        "CREATE TABLE IF NOT EXISTS scores (period_end INTEGER, top TEXT, player TEXT, score INTEGER,"
        " PRIMARY KEY (period_end, top, player))");
    _database.Run("CREATE TABLE IF NOT EXISTS prizes (player TEXT, top TEXT, place INTEGER)");
}

DateTime Leaderboards::PeriodEnd(const TopData& top) const {
    return TopData::NextEnd(top.FirstEnd, top.Period, _clock.UtcNow());
}

bool Leaderboards::Enter(Account& account, const std::string& topName) {
    const TopData* top = _common.TopsData.Find(topName);
    if (!top || (top->Condition && !top->Condition->Check(account.player))) return false;
    const int score = top->GetValue(account.player);
    // At least 1 is asked even of a board whose minimum is 0, so a score of 0 is not listed.
    if (score < std::max(top->MinScore, 1)) return false;

    // The key allows one row for each player, board and period. A later entry replaces the score,
    // even with a lower one, but keeps the rowid, by which equal scores are ordered.
    _database.Run("INSERT INTO scores VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET score = excluded.score",
                  {PeriodEnd(*top).ticks, topName, account.id, score});
    return true;
}

// Of equal scores, the player who entered first leads. A fresh player ranks among those of the same address first.
// The name comes as JSON, since SQLite ends the text that it extracts at a NUL.
std::vector<Database::Row> Leaderboards::Best(const std::string& topName, int64_t periodEnd, int count) {
    // A player with online battles, or without a known address, is a group of one and so ranks
    // first in it. With a limit of 1, fresh players of one address at 90, 70 and 50 leave just the
    // 90. The filter comes before LIMIT, so those left out take no places.
    return _database.Run(
        "SELECT player, score, name FROM (SELECT player, score, document -> '$.name' AS name,"
        "  scores.rowid AS entered, ROW_NUMBER() OVER (PARTITION BY"
        "   CASE WHEN json_extract(ledger, '$.onlineBattles') > 0 OR ifnull(json_extract(ledger, '$.madeBy'), '') = ''"
        "   THEN 'player ' || player ELSE 'address ' || json_extract(ledger, '$.madeBy') END"
        "  ORDER BY score DESC, scores.rowid) AS among"
        "  FROM scores JOIN players ON id = player WHERE period_end = ? AND top = ?)"
        " WHERE ? <= 0 OR among <= ? ORDER BY score DESC, entered LIMIT ?",
        {periodEnd, topName, int64_t{_freshPerAddress}, int64_t{_freshPerAddress}, count});
}

TopState Leaderboards::Table(const std::string& topName, const Tokens& tokens) {
    const TopData* top = _common.TopsData.Find(topName);
    if (!top) throw Refusal(Refusal::NotFound, "No such leaderboard");

    TopState table{.Name = topName, .EndTime = PeriodEnd(*top), .MinScore = top->MinScore};
    for (const auto& row : Best(topName, table.EndTime.ticks, top->Size)) {
        const std::string& id = row[0];
        // A player who has not logged in since names were checked may still have one that garbles the list.
        const JsonValue name = row[2].empty() ? JsonValue() : JsonValue::Parse(row[2]);
        table.Players[id] = {tokens.Issue(TokenKind::Profile, id), id,
                             Strings::WithoutControls(name.IsString() ? name.AsString() : ""),
                             static_cast<int>(row.Integer(1))};
    }
    return table;
}

// Takes the time once, so that the rows deleted are the ones that the first query looked at.
// Prizes are written before the delete, because Best reads the same rows. Places count from 0, and
// scores of a board that the common data no longer has are deleted without a prize.
void Leaderboards::ClosePastPeriods() {
    const int64_t now = _clock.UtcNow().ticks;
    for (const auto& period :
         _database.Run("SELECT DISTINCT top, period_end FROM scores WHERE period_end < ?", {now})) {
        const TopData* top = _common.TopsData.Find(period[0]);
        if (!top) continue;
        int64_t place = 0;
        for (const auto& winner : Best(period[0], period.Integer(1), top->Awarded)) {
            _database.Run("INSERT INTO prizes VALUES (?, ?, ?)", {winner[0], period[0], place++});
        }
    }
    _database.Run("DELETE FROM scores WHERE period_end < ?", {now});
}

TransactionResult Leaderboards::DeliverPrizes(Account& account) {
    ClosePastPeriods();
    // Reads and removes the prizes in one statement, so a second call does not find them again.
    const auto prizes = _database.Run("DELETE FROM prizes WHERE player = ? RETURNING top, place", {account.id});
    if (prizes.empty()) return TransactionResult::Ok();

    auto messages = account.player.Read<std::vector<JsonValue>>("messages");
    for (const auto& prize : prizes) {
        TopAwardMessage message;
        message.Top = prize[0];
        message.Prize = static_cast<int>(prize.Integer(1));
        messages.push_back(Json::FromObject(message));
    }
    return account.player.Update("messages", messages);
}

}  // namespace Server
