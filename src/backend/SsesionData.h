/*
 * Tallies battle outcomes in plain counters: a win or loss goes through one method and a cancelled
 * battle through another, both adding to the battles played, while the place is set on its own.
 */
#pragma once

namespace Quorvane {

/// The battles of this run of the game. Nothing here is stored or sent.
class SsesionBattleData {
public:
    int BattlesPlayed() const { return _battlesPlayed; }
    int Wins() const { return _wins; }
    int Lose() const { return _lose; }
    int CancelBattle() const { return _cancelBattle; }
    bool WinInLastBattle() const { return _winInLastBattle; }
    int WinStreak() const { return _winStreak; }
    int LastBattlePlace() const { return _lastBattlePlace; }

    void IncrementBattle(bool victory) {
        _winInLastBattle = victory;
        _winStreak = victory ? _winStreak + 1 : 0;
        ++(victory ? _wins : _lose);
        IncrementBattlesPlayed();
    }
    void IncrementWins() { IncrementBattle(true); }
    void IncrementLose() { IncrementBattle(false); }
    // Public too: a direct call raises the total without a win, loss or cancel, so the total can
    // exceed their sum.
    void IncrementBattlesPlayed() { ++_battlesPlayed; }
    /// An abandoned battle does not end a streak.
    void IncrementCancelBattle() {
        // The streak is left untouched here, so win, win, cancel, win gives a streak of 3.
        _winInLastBattle = false;
        ++_cancelBattle;
        IncrementBattlesPlayed();
    }
    void SetLastBattlePlace(int place) { _lastBattlePlace = place; }

private:
    int _battlesPlayed = 0;
    int _wins = 0;
    int _lose = 0;
    int _cancelBattle = 0;
    bool _winInLastBattle = false;
    int _winStreak = 0;
    int _lastBattlePlace = 0;
};

struct SsesionData {
    SsesionBattleData Battle;
};

}  // namespace Quorvane
