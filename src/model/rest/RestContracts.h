#pragma once

#include "model/data/Offer.h"
#include "model/rest/StaticRecords.h"
#include "model/state/Player.h"

/// The bodies and answers of the game backend, but for authentication (AuthContracts.h).
namespace Moravel::Rest::Contracts {

/// The body of "api/player/action". The answer is a TransactionResult.
struct ActionRequest {
    std::optional<std::string> path;
    std::optional<std::string> event_name;
    std::string action_name;
    std::optional<std::vector<Models::JsonValue>> parameters;
    JSON_MEMBERS(path, event_name, action_name, parameters)
};

/// The body of "api/player/command".
struct CommandRequest {
    std::string command;
    std::vector<Models::JsonValue> parameters;
    JSON_MEMBERS(command, parameters)
};

struct GroupRequest {
    std::string AppVersion;
    JSON_MEMBERS(AppVersion)
};

struct StatusResponse {
    bool Maintenance = false;
    DateTime MaintenanceTime;
    DateTime CurrentTime;
    JSON_MEMBERS(Maintenance, MaintenanceTime, CurrentTime)
};

/// What other players may see of a player.
struct ProfileResponse {
    std::string Name;
    Models::State::Statistics Statistics;
    std::map<int, Models::StateShip> Ships;
    JSON_MEMBERS(Name, Statistics, Ships)
};

/// One room server. "api/servers" answers a `JsonTable<ServerData>`.
struct ServerData {
    std::string Name;
    std::string Info;
    std::string Host;
    int Port = 0;
    JSON_MEMBERS(Name, Info, Host, Port)
};

/// The answer of "Api/new/settings".
struct SettingsResponse {
    Guid Id;
    std::string App;
    int Apple = 0;
    int Current = 0;  // A client of a lower revision must update.
    bool CanBattle = false;
    bool Maintenance = false;
    DateTime MaintenanceTime;
    std::map<int, std::vector<std::string>> Servers;  // Room-server addresses.
    JSON_MEMBERS(Id, App, Apple, Current, CanBattle, Maintenance, MaintenanceTime, Servers)
};

struct CollectionName {
    int Version = 0;
    std::string Name;
    JSON_MEMBERS(Version, Name)
};

struct CollectionNamesResponse {
    std::vector<CollectionName> Collections;
    JSON_MEMBERS(Collections)
};

enum class QueueOperationState { InProgress, Pending, Complete, Rejected, FromEndedSlot };

/// One job in the shipyard's queue.
struct OperationState {
    Guid OperationId;
    Guid ConfigId;  // The id of its WoodResponse.
    QueueOperationState State{};
    std::optional<TimeSpan> Estimated;  // Time left.
    JSON_MEMBERS(OperationId, ConfigId, State, Estimated)
};

/// The shipyard's queue, and the player's balances, after a call.
struct QueueResponse {
    Guid QueueId;
    int ProcessQueueSize = 0;
    int ProcessQueueLimit = 0;
    int WaitQueueSize = 0;
    int WaitQueueLimit = 0;
    int Silver = 0;
    int Level = 0;  // Of the shipyard, like the experience.
    int Experience = 0;
    int Gold = 0;
    int Woods = 0;
    int Points = 0;
    std::map<int, int> ShipIdShipyardExp;
    bool ShipPurchased = false;  // This call completed and gave the ship `ShipId`.
    std::optional<int> ShipId;
    std::map<Guid, int> Progress;  // By job id.
    std::vector<OperationState> Operations;
    JSON_MEMBERS(QueueId, ProcessQueueSize, ProcessQueueLimit, WaitQueueSize, WaitQueueLimit, Silver, Level, Experience,
                 Gold, Woods, Points, ShipIdShipyardExp, ShipPurchased, ShipId, Progress, Operations)
};

struct BuySparePartResponse {
    std::map<Guid, int> Progress;
    int Gold = 0;
    bool ShipPurchased = false;
    std::optional<int> ShipId;
    JSON_MEMBERS(Progress, Gold, ShipPurchased, ShipId)
};

struct CompleteOperationByAdv {
    Guid OperationId;
    JSON_MEMBERS(OperationId)
};

struct CompleteOperationByGold : CompleteOperationByAdv {};

/// Written with JsonProfile::Defaults. The id travels in the path.
struct ExchangeRequest {
    Guid ExchangeId;
    std::optional<ExchangePriceType> Source;
    std::optional<ExchangePriceType> Target;
    std::optional<int> Value;  // The amount to receive.
    JSON_MEMBERS(Source, Target, Value)
};

struct ExchangeRequestResponse {
    bool ExchangeApplied = false;
    JSON_MEMBERS(ExchangeApplied)
};

struct OfferRequest {
    bool GameStart = false;
    JSON_MEMBERS(GameStart)
};

struct OfferDataResponse {
    std::string Id;
    Models::OfferData Data;
    int MaxShowAmount = 0;
    int Priority = 0;
    JSON_MEMBERS(Id, Data, MaxShowAmount, Priority)
};

struct OffersResponse {
    std::vector<OfferDataResponse> Offers;
    JSON_MEMBERS(Offers)
};

struct AdvertisingResponse {
    Guid Id;
    int DailyViews = 0;
    int DailyViewsCap = 0;
    float Chance = 0;
    int ExperienceBoost = 0;
    int SilverBoost = 0;
    JSON_MEMBERS(Id, DailyViews, DailyViewsCap, Chance, ExperienceBoost, SilverBoost)
};

}  // namespace Moravel::Rest::Contracts
