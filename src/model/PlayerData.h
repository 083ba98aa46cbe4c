#pragma once

#include <cstdint>

#include "base/Event.h"
#include "model/TransactionResult.h"
#include "model/json/Json.h"
#include "model/state/Player.h"

class IClock;

namespace Moravel::Models {

class ITops;

/// Owns one player's document. Rules read and write it by slash path ("money/gold", "ships/3/hull"); screens read
/// the typed view. Reads are never cached, so they always show the last write. For one thread at a time.
class PlayerData {
public:
    /// After each write of a value, with its path; with "level" once for each level gained; with "" for a new
    /// document. A written null is announced by neither event.
    Event<const std::string&> OnUpdate;
    /// Last after each write of a value.
    Event<> OnStatsUpdate;
    /// The document does not fit the typed view.
    Event<const std::string&> OnError;

    /// All three must outlive this object. The static data may still be empty.
    PlayerData(const CommonData& common, const IClock& clock, ITops* tops = nullptr);
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    const CommonData& Common() const { return _common; }
    ITops* Tops() const { return _tops; }
    /// In UTC. Every timer of the model compares against it.
    DateTime Now() const;
    /// How often `Now` has been asked, leaving out the asking of those who hear of a write: a rule replayed on the
    /// copy that asks it depends on the copy's own clock, and may come to another outcome than the backend's run.
    std::uint64_t ClockReads() const { return _clockReads; }

    /// Replaces the document. Anything but a JSON object is refused.
    bool SetUser(JsonValue document);
    bool HasUser() const { return _player.IsObject(); }
    const JsonValue& Document() const { return _player; }
    /// Takes the level from the experience without announcing it. Call it once both data and document are there.
    void OnCommonDataLoaded();

    /// The typed view, rebuilt by the first call after a write; empty, with an error in the log, without a document
    /// or when the document does not fit it (and then converted again by the next call).
    /// References to it, to its direct members and to its ships stay valid and are refreshed by that call.
    const State::Player& Player() const;
    /// Gives the typed view a group that the document does not hold. It lasts until a write has the view rebuilt.
    void SetViewGroup(std::string group);
    /// Whether there is a document and it fits the typed view, so that the view is the document's and not an empty one.
    bool PlayerFits() const;

    /// The level last announced, from 0.
    int Level() const { return _level; }
    /// The level that the document's experience is worth.
    int GetLevel() const;

    /// Nothing for an empty or missing path.
    JsonView Find(std::string_view path) const;

    /// The default of T for a missing path and, with an error in the log, for a value of another shape.
    /// Ask for an `optional` to tell a missing value apart.
    template <class T>
    T Read(std::string_view path) const {
        return Json::ToObject<T>(Find(path));
    }

    /// Fails when the path's parent is missing: parents are never created.
    template <class T>
    TransactionResult Update(std::string_view path, const T& newValue) {
        return Write(std::string(path), Json::FromObject(newValue));
    }

    /// Writes `change(Read<T>(path))`. A change that answers an empty `optional` fails and writes nothing.
    template <class T, class Function>
    TransactionResult Transaction(std::string_view path, Function change) {
        if (path.empty()) return TransactionResult::Fail("Wrong path");
        JsonValue changed = Json::FromObject(change(Read<T>(path)));
        if (changed.IsNull()) return TransactionResult::Fail("Transaction failed");
        return Write(std::string(path), std::move(changed));
    }

    /// Replaces the whole document by its changed form.
    template <class T, class Function>
    TransactionResult Transaction(Function change) {
        SetUser(Json::FromObject(change(Json::Convert<T>(_player, JsonProfile::Defaults))));
        return TransactionResult::Ok("Replace player");
    }

    /// A transaction that answers the new value.
    template <class T, class Function>
    T Change(std::string_view path, Function change) {
        T changed{};
        Transaction<T>(path, [&](T value) { return changed = change(std::move(value)); });
        return changed;
    }

    /// Writes each path of a successful result, in order.
    void ApplyTransaction(const TransactionResult& result);

private:
    TransactionResult Write(const std::string& path, JsonValue value);
    void MarkStale();
    void HandleExperience();

    const CommonData& _common;
    const IClock& _clock;
    ITops* _tops;
    JsonValue _player;
    int _level = 0;
    mutable State::Player _playerRoot;
    mutable bool _playerRootIsStale = true;
    mutable bool _playerRootFailureReported = false;
    mutable std::uint64_t _clockReads = 0;
};

}  // namespace Moravel::Models
