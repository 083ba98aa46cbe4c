#include "model/PlayerData.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "model/CommonData.h"
#include "model/json/DataPath.h"

namespace Moravel::Models {
namespace {

/// Assigns ship by ship, so that a screen that holds a reference to one across a write is not left dangling.
void Refresh(State::Player& view, State::Player fresh) {
    std::map<int, StateShip> ships = std::move(view.Ships);
    std::erase_if(ships, [&](const auto& entry) { return !fresh.Ships.contains(entry.first); });
    for (auto& [id, ship] : fresh.Ships) ships[id] = std::move(ship);
    view = std::move(fresh);
    view.Ships = std::move(ships);
}

}  // namespace

PlayerData::PlayerData(const CommonData& common, const IClock& clock, ITops* tops)
    : _common(common), _clock(clock), _tops(tops) {}

DateTime PlayerData::Now() const {
    ++_clockReads;
    return _clock.UtcNow();
}

bool PlayerData::SetUser(JsonValue document) {
    if (!document.IsObject()) {
        Log::Warning("PlayerData: SetUser with doc = {}", document.Dump());
        return false;
    }
    _player = std::move(document);
    MarkStale();
    const std::uint64_t clockReads = _clockReads;
    OnUpdate("");
    _clockReads = clockReads;
    return true;
}

void PlayerData::OnCommonDataLoaded() {
    _level = GetLevel();
}

const State::Player& PlayerData::Player() const {
    if (!HasUser()) {
        Log::Error("PlayerData: _player is NULL! Need to call SetUser prior to get property.");
    } else if (_playerRootIsStale) {
        // A document that does not fit gives an empty view, and is converted again at the next call rather than
        // trusted; it is reported once until a write.
        try {
            Refresh(_playerRoot, Json::Convert<State::Player>(_player));
            _playerRoot.Id = Read<std::string>("_id");
            _playerRootIsStale = false;
        } catch (const JsonError& error) {
            Refresh(_playerRoot, {});
            if (!std::exchange(_playerRootFailureReported, true)) {
                JsonCodec::LogFailure(error);
                OnError(error.what());
            }
        }
    }
    return _playerRoot;
}

void PlayerData::SetViewGroup(std::string group) {
    Player();
    _playerRoot.Group = std::move(group);
}

bool PlayerData::PlayerFits() const {
    Player();
    return HasUser() && !_playerRootIsStale;
}

int PlayerData::GetLevel() const {
    return _common.Levels.GetLevel(Read<int>("experience"));
}

JsonView PlayerData::Find(std::string_view path) const {
    return path.empty() ? JsonView() : GetPath(_player, path);
}

void PlayerData::ApplyTransaction(const TransactionResult& result) {
    if (!result.Success) return;
    for (const auto& [path, value] : result.Result.Members()) Write(std::string(path), JsonValue(value));
}

TransactionResult PlayerData::Write(const std::string& path, JsonValue value) {
    if (!SetField(_player, path, value)) {
        return TransactionResult::Fail(
            value.IsNull() ? "Cant Update: Cannot write null to path = " + path
                           : fmt::format("Cant Update: Cannot set new value {} to path = {}", value.Dump(), path));
    }
    MarkStale();
    // A null is a value taken away, such as a cleared leaderboard snapshot: nothing to show, so nobody is told.
    if (!value.IsNull()) {
        // What those who hear of the write ask of the clock is no part of the rule that wrote.
        const std::uint64_t clockReads = _clockReads;
        OnUpdate(path);
        if (path.find("experience") != std::string::npos) HandleExperience();
        OnStatsUpdate();
        _clockReads = clockReads;
    }

    TransactionResult result = TransactionResult::Ok();
    result.Result.Set(path, std::move(value));
    return result;
}

void PlayerData::MarkStale() {
    _playerRootIsStale = true;
    _playerRootFailureReported = false;
}

void PlayerData::HandleExperience() {
    const int newLevel = GetLevel();
    _level = std::min(_level, newLevel);
    while (_level < newLevel) {
        ++_level;
        OnUpdate("level");
    }
}

}  // namespace Moravel::Models
