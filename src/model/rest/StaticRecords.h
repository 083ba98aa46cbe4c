#pragma once

#include "base/DateTime.h"
#include "base/Guid.h"
#include "battle_rules/contracts/BattleSettings.h"
#include "model/ModelFwd.h"
#include "model/json/JsonMembers.h"

#include <optional>

/// The static-data collections that are read in the backend's published form.
namespace Moravel::Rest::Contracts {

/// Battles run offline while the player's count of them is below `Limit`.
struct OfflineResponse {
    Guid Id;
    int Limit = 0;
    JSON_MEMBERS(Id, Limit)
};

struct CollisionResponse {
    Guid Id;
    ::Contracts::Broadside Broadside;
    JSON_MEMBERS(Id, Broadside)
};

enum class PopupTypeResponse { WithAward, Notification, WithOffer };
enum class PopupPeriodResponse { LevelUp, Notification, OncePerDay };
enum class PopupAwardTypeResponse { Gold, Silver, Point };

struct PopupAwardResponse {
    PopupAwardTypeResponse Type{};
    int Value = 0;
    JSON_MEMBERS(Type, Value)
};

/// An invitation to join the community.
struct PopupResponse {
    Guid Id;
    std::string Title;
    std::string Text;
    PopupTypeResponse Type{};
    PopupPeriodResponse Period{};
    int PlayerLevel = 0;
    DateTime StartDate;
    DateTime EndDate;
    int ViewsLimit = 0;
    std::string Href;
    PopupAwardResponse Award;
    JSON_MEMBERS(Id, Title, Text, Type, Period, PlayerLevel, StartDate, EndDate, ViewsLimit, Href, Award)
};

enum class ExchangePriceType { Gold, Silver, Time, Real };

/// Where the player document keeps this currency: "money/gold".
std::string MoneyPathOf(ExchangePriceType currency);

/// `Value` of the target currency costs `Price` of the source currency.
struct ExchangePriceResponse {
    int Price = 0;
    int Value = 0;
    JSON_MEMBERS(Price, Value)
};

struct ExchangeResponse {
    Guid Id;
    ExchangePriceType SourcePrice{};
    ExchangePriceType TargetPrice{};
    std::vector<ExchangePriceResponse> Prices;  // By rising value.
    JSON_MEMBERS_AS("id, source, target, prices", Id, SourcePrice, TargetPrice, Prices)

    /// The price of `targetValue`, on the line from the first tier to the lowest one that covers it; outside the
    /// tiers, at the first one's rate. Throws without tiers.
    int GetSourceValue(int targetValue) const;
    /// Whether the player can pay for `targetValue`.
    bool Check(const Models::PlayerData& player, int targetValue) const;
};

enum class SlotTypeResponse { None, Processing, Wait };
enum class ShipyardPriceTypeResponse { Wood, SparePart, Experience, Silver, Gold };

struct ShipyardPriceResponse {
    int Value = 0;
    ShipyardPriceTypeResponse Type{};
    JSON_MEMBERS(Value, Type)
};

struct ShipyardRewardResponse {
    ShipyardPriceTypeResponse Type{};
    int Value = 0;
    JSON_MEMBERS(Type, Value)
};

struct BuySlotResponse {
    SlotTypeResponse Type{};
    ShipyardPriceResponse Price;
    int Quantity = 0;
    int Limit = 0;
    JSON_MEMBERS(Type, Price, Quantity, Limit)
};

struct RentSlotResponse {
    SlotTypeResponse Type{};
    ShipyardPriceResponse Price;
    int Quantity = 0;
    TimeSpan RentTime;
    int Limit = 0;
    JSON_MEMBERS(Type, Price, Quantity, RentTime, Limit)
};

struct LobbyShipResponse {
    std::optional<int> Rank;
    std::optional<int> ShipId;
    std::optional<int> Position;
    JSON_MEMBERS(Rank, ShipId, Position)
};

struct SkipResponse {
    TimeSpan SkipTimeByAdv;
    TimeSpan SkipTimeByGold;
    int CostSkippingByAdv = 0;
    int GoldForBuySkip = 0;
    JSON_MEMBERS(SkipTimeByAdv, SkipTimeByGold, CostSkippingByAdv, GoldForBuySkip)
};

/// A job of the shipyard. In JSON the member "$type" tells a SparePartResponse from a plain wood job.
struct WoodResponse {
    Guid Id;
    TimeSpan DelayTime;
    int Level = 0;  // Of the shipyard, needed to start it.
    int Position = 0;
    ShipyardPriceResponse StartPrice;
    std::vector<ShipyardRewardResponse> Rewards;
    JSON_MEMBERS(Id, DelayTime, Level, Position, StartPrice, Rewards)
    JSON_FAMILY(WoodResponse);

    virtual ~WoodResponse() = default;
};

/// A job that makes spare parts of one ship.
struct SparePartResponse : WoodResponse {
    int ShipId = 0;
    ShipyardPriceResponse TotalPrice;
    int ShipFullExperience = 0;
    JSON_DERIVED(WoodResponse, ShipId, TotalPrice, ShipFullExperience)
};

struct ShipyardLevelResponse {
    int Level = 0;
    int Experience = 0;
    std::vector<ShipyardRewardResponse> Rewards;
    int ProcessQueueSize = 0;
    int WaitQueueSize = 0;
    JSON_MEMBERS(Level, Experience, Rewards, ProcessQueueSize, WaitQueueSize)
};

struct ShipyardResponse {
    Guid Id;
    std::string Title;
    BuySlotResponse BuySlotConfig;  // One more waiting slot.
    std::vector<LobbyShipResponse> LobbyShips;
    RentSlotResponse RentSlotConfig;  // One more production slot.
    SkipResponse SkipConfig;
    std::vector<std::shared_ptr<const WoodResponse>> Woods;
    std::vector<ShipyardLevelResponse> Levels;
    JSON_MEMBERS(Id, Title, BuySlotConfig, LobbyShips, RentSlotConfig, SkipConfig, Woods, Levels)
};

struct SparePartPriceResponse {
    Guid Id;
    int ShipId = 0;
    std::pair<int, double> SizeByGold;  // A gold amount and a number.
    std::pair<std::string, double> PartIAPKey;
    std::pair<std::string, double> FullIAPKey;
    JSON_MEMBERS(Id, ShipId, SizeByGold, PartIAPKey, FullIAPKey)
};

}  // namespace Moravel::Rest::Contracts
