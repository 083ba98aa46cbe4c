#pragma once

#include <map>

#include "backend/actions/ActionBase.h"
#include "backend/http/IHttpConnection.h"
#include "base/Event.h"
#include "model/data/Tops.h"

namespace Quorvane {

/// The game's copy of one leaderboard.
class TopAdapter {
public:
    TopAdapter(Models::TopData data, Models::TopState state) : _data(std::move(data)), _state(std::move(state)) {}

    const std::string& Name() const { return _state.Name; }
    const Models::TopData& Data() const { return _data; }
    const Models::TopState& State() const { return _state; }
    /// The rows, the best first.
    const std::vector<Models::PlayerTopState>& List() const { return _list; }

    /// Takes the backend's table, unless it is another leaderboard's.
    void Refresh(const Models::TopState& state);
    /// Lists the player when there is room, or when someone listed has less.
    bool Enter(Models::PlayerData& player);

private:
    void Sort();

    Models::TopData _data;
    Models::TopState _state;
    std::vector<Models::PlayerTopState> _list;
};

/// Mirrors the leaderboards that the player takes part in, and tells the backend when the player may have entered one.
class TopsController final : public Models::ITops, public Lifetime {
public:
    using Rows = std::vector<Models::PlayerTopState>;

    static constexpr char ParentName[] = "statistics";

    explicit TopsController(Backend& backend) : _backend(backend) {}

    /// With the leaderboard's name.
    Event<const std::string&> OnEntered;

    void Attach(Models::PlayerData& player);
    void Detach();
    /// Neither callback comes for a leaderboard that the player takes no part in.
    void Refresh(const std::string& topName, std::function<void(const Rows&)> onRefresh, TextCallback onError);

    const Models::TopState* GetTop(const std::string& topName) override;
    /// Null when the player takes no part in it.
    const Rows* GetList(const std::string& topName);
    bool Enter(Models::PlayerData& player, const std::string& topName) override;

private:
    TopAdapter* Find(const std::string& topName);
    void OnUpdate(const std::string& path);
    void TryEnter(const std::string& topName);

    Backend& _backend;
    Models::PlayerData* _player = nullptr;
    std::map<std::string, TopAdapter> _tops;
};

}  // namespace Quorvane
