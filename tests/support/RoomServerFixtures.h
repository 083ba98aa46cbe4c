#pragma once

#include <mutex>

#include "server/rooms/IBattleBackend.h"
#include "support/BattleFixtures.h"
#include "support/NetworkObjects.h"

/// A backend that answers at once. It refuses the token "forged", and sits on the token "slow" for ever.
class FakeBattleBackend final : public Server::IBattleBackend {
public:
    /// Change these before a server is given this backend.
    std::optional<Contracts::BattleSettingsResponse> settings = BattleFixtures::MakeSettings(10);
    std::vector<Contracts::ShipEntity> ships = BattleFixtures::MakeInput().Ships;
    /// Whether each result is kept where it outlives the room server, as on a disk, or only in memory, as where its
    /// folder cannot be written; and whether the backend's answers to results wait until `AnswerResults`.
    bool keepsResults = true;
    bool holdsResults = false;

    void GetBattleSettings(const Contracts::BattleSettingsRequest&,
                           Done<Contracts::BattleSettingsResponse> done) override {
        done({settings, "down"});
    }

    void StartBattle(int, const std::string& token, Done<Contracts::BattleInput> done) override {
        if (token == "forged") return done({std::nullopt, "401"});
        if (token != "slow") done({Contracts::BattleInput{.Ships = ships, .AvailableSpawns = 1}});
    }

    bool ApplyBattle(const std::string& token, const Contracts::BattleResult& result,
                     Done<std::monostate> done) override {
        const std::scoped_lock lock(_mutex);
        _results[token].push_back(result);
        if (holdsResults) {
            _unanswered.push_back(std::move(done));
        } else {
            done({std::monostate{}});
        }
        return keepsResults;
    }

    /// Says that each result held so far is stored.
    void AnswerResults() {
        std::vector<Done<std::monostate>> answers;
        {
            const std::scoped_lock lock(_mutex);
            answers.swap(_unanswered);
        }
        for (const auto& done : answers) done({std::monostate{}});
    }

    std::vector<Contracts::BattleResult> ResultsOf(const std::string& token) {
        const std::scoped_lock lock(_mutex);
        return _results[token];
    }

private:
    std::mutex _mutex;
    std::map<std::string, std::vector<Contracts::BattleResult>> _results;
    std::vector<Done<std::monostate>> _unanswered;
};

/// Plays the game's part on a room client: it finds a room, enters, chooses a ship and reports ready.
class ScriptedPlayer : public Lifetime {
public:
    const std::string name;
    /// With an empty one it never enters.
    std::string token = name;
    /// The room that it looks for, or else creates.
    Rooms::RoomOptions room{.MaxPlayers = 2,
                            .Properties = {{"mode", 0}, {"MaxPlayers", 4}, {"GatheringTime", 10}, {"StartTime", 1}},
                            .LobbyKeys = {"mode"}};
    PropertyTable filter{{"mode", 0}};

    TestObjectPool pool;
    Rooms::RoomClient client;
    std::optional<Rooms::DisconnectCause> failure;
    std::vector<Rooms::Bytes> battleEvents;

    ScriptedPlayer(std::string playerName, const IClock& clock) : name(std::move(playerName)), client(clock) {
        client.SetObjectPool(&pool);
        client.SetNickName(name);
        client.SetPlayerProperties({{"Profile", "secret of " + name}, {"level", 3}});
        client.ConnectedToMaster.Add(*this, [this] { client.JoinRandomRoom(filter, room.MaxPlayers); });
        client.JoinRandomFailed.Add(*this, [this] { client.CreateRoom(room); });
        client.CreatedRoom.Add(*this, [this] { client.Instantiate("MatchEvent"); });
        client.JoinedRoom.Add(this, &ScriptedPlayer::Enter);
        client.EventReceived.Add(this, &ScriptedPlayer::OnEvent);
        client.FailedToConnect.Add(*this, [this](Rooms::DisconnectCause cause) { failure = cause; });
        client.ConnectionFailed.Add(*this, [this](Rooms::DisconnectCause cause) { failure = cause; });
    }

    void Connect(std::uint16_t port, const std::string& version = "1.0") {
        client.Settings.Address = fmt::format("127.0.0.1:{}", port);
        client.Connect(version);
    }

    int Id() const { return client.LocalPlayer().ActorNumber; }

    template <class Message>
    void Send(const Message& message) {
        client.RaiseEvent(BattleFixtures::CodeOf<Message>(), Contracts::Serialize(message));
    }

    template <class TEvent>
    std::vector<TEvent> Heard() const {
        std::vector<TEvent> found;
        for (const Rooms::Bytes& event : battleEvents) {
            if (Is<TEvent>(event)) found.push_back(Contracts::Deserialize<TEvent>(event).value());
        }
        return found;
    }

    /// This client's copy of a participant's latest ship, or null.
    TestObject* ShipOf(int id) const {
        TestObject* ship = nullptr;
        for (const auto& object : pool.objects) {
            if (object->name == "Ship" && ValueAt<int>(object->view->InstantiationData(), 0) == id) ship = object.get();
        }
        return ship;
    }

private:
    template <class TEvent>
    static bool Is(const Rooms::Bytes& event) {
        return Contracts::PeekCode(event) == static_cast<int>(TEvent::Code);
    }

    void Enter() {
        client.Instantiate("Player", {}, {}, {name});
        if (!token.empty()) Send(Contracts::EnteredOperation{.BattleToken = token});
    }

    void OnEvent(std::uint8_t code, const Rooms::Bytes& event, int) {
        using namespace Contracts;
        if (code != BattleOperations::GameplayEvent) return;
        battleEvents.push_back(event);
        if (Is<ChosenEvent>(event) && Heard<ChosenEvent>().size() == 1) {
            Send(ChosenOperation{.ChosenShipId = Heard<ChosenEvent>().front().AvailableShips.value().at(0)});
        } else if (Is<LoadingEvent>(event)) {
            client.Instantiate("Ship", {}, {}, {Id()});
            Send(ReadyOperation{});
        } else if (Is<StartEvent>(event) && client.IsMasterClient()) {
            const Bytes bots = Heard<StartEvent>().back().Bots;
            for (const int bot : bots) client.Instantiate("Ship", {}, {}, {bot});
        }
    }
};
