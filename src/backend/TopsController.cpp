/*
 * Keeps sorted local tables of the leaderboards open to the player, and tries to enter the player
 * when a watched value changes. `Attach` fills the map and subscribes to the player's updates,
 * which lead through `OnUpdate` to `TryEnter`; a table fetched by `Refresh` ends in the same try.
 * `_player` is borrowed and must stay valid until `Detach`.
 */
#include "backend/TopsController.h"

#include <algorithm>

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "backend/actions/Actions.h"
#include "model/rules/Condition.h"

namespace Quorvane {

void TopAdapter::Refresh(const Models::TopState& state) {
    if (state.Name != Name()) return;
    _state = state;
    Sort();
}

bool TopAdapter::Enter(Models::PlayerData& player) {
    const int score = _data.GetValue(player);
    // Both limits are strict. With a size of 3, a minimum of 10 and rows of 50 and 20, a score of
    // 10 is turned away and 11 enters.
    const bool hasRoom = std::ssize(_state.Players) < _data.Size && score > _data.MinScore;
    const bool beatsSomeone = !_list.empty() && _list.back().Score < score;
    if (score < 1 || (!hasRoom && !beatsSomeone)) return false;

    const auto id = player.Read<std::string>("_id");
    // Keyed by player id, so entering again replaces the player's row instead of adding a second.
    _state.Players[id] = {.PlayerId = id, .Name = player.Read<std::string>("name"), .Score = score};
    Sort();
    return true;
}

void TopAdapter::Sort() {
    _list.clear();
    for (const auto& [id, row] : _state.Players) _list.push_back(row);
    std::ranges::sort(_list, [](const auto& a, const auto& b) {
        // Scores descend and ties go by ascending id, which keeps the order fixed: b with 20, a
        // with 20 and c with 30 become c, a, b.
        return std::tie(b.Score, a.PlayerId) < std::tie(a.Score, b.PlayerId);
    });
}

void TopsController::Attach(Models::PlayerData& player) {
    Detach();
    _player = &player;
    for (const auto& [name, data] : player.Common().TopsData) {
        if (data.Condition && !data.Condition->Check(player)) continue;
        _tops.try_emplace(name, data, Models::TopState{.Name = name, .MinScore = 1});
        InitTopsAction(player, {name}).Execute(_backend, {}, true);
    }
    // Subscribed last, so updates raised while the loop runs do not reach `OnUpdate`.
    player.OnUpdate.Add(this, &TopsController::OnUpdate);
}

void TopsController::Detach() {
    if (_player) _player->OnUpdate.RemoveAll(*this);
    _player = nullptr;
    // Emptying the map also stops a late answer to `Refresh`: `Find` then gives null, and
    // `TryEnter`, which dereferences `_player`, is not reached.
    _tops.clear();
}

void TopsController::Refresh(const std::string& topName, std::function<void(const Rows&)> onRefresh,
                             TextCallback onError) {
    const auto onLoad = [this, onRefresh](const Models::TopState& state) {
        TopAdapter* top = Find(state.Name);
        if (!top) return;
        top->Refresh(state);
        TryEnter(state.Name);
        if (onRefresh) onRefresh(top->List());
    };
    _backend.Api().GetTop(topName, Guard(onLoad), std::move(onError));
}

TopAdapter* TopsController::Find(const std::string& topName) {
    const auto found = _tops.find(topName);
    return found == _tops.end() ? nullptr : &found->second;
}

const Models::TopState* TopsController::GetTop(const std::string& topName) {
    const TopAdapter* top = Find(topName);
    return top ? &top->State() : nullptr;
}

const TopsController::Rows* TopsController::GetList(const std::string& topName) {
    const TopAdapter* top = Find(topName);
    return top ? &top->List() : nullptr;
}

bool TopsController::Enter(Models::PlayerData& player, const std::string& topName) {
    TopAdapter* top = Find(topName);
    return top && top->Enter(player);
}

void TopsController::OnUpdate(const std::string& path) {
    for (const auto& [name, top] : _tops) {
        // Paths are compared whole: "statistics" tries every leaderboard, any other path only
        // those whose `Cache` is exactly that text.
        if (path == ParentName || path == top.Data().Cache) TryEnter(name);
    }
}

void TopsController::TryEnter(const std::string& topName) {
    const auto onResult = [this, topName](const Models::TransactionResult& result) {
        if (result.Success) OnEntered.Raise(topName);
    };
    EnterTopsAction(*_player, {topName}).Execute(_backend, Guard(onResult), false);
}

}  // namespace Quorvane
