/*
 * Decides at compile time which types may be serialized as contracts, and defines the polymorphic
 * forms of events, operations and damaged parts. Three resolvers list the types by group, the
 * Contract concept accepts a type that at least one of them lists, and Serialize and Deserialize
 * take nothing else. A new contract therefore has to join a resolver before it can pass through
 * these two functions. Events such as SpawnEvent and StartEvent are listed as contracts of their
 * own but have no place in BattleEventUnion.
 */
#pragma once

#include "battle_rules/contracts/BattleEvents.h"
#include "battle_rules/contracts/BattleRequests.h"
#include "battle_rules/contracts/BattleResult.h"
#include "battle_rules/contracts/Operations.h"

namespace Contracts {

// The polymorphic forms. A record's key is its place in the list, and is not its event code.

struct BattleEventUnion
    : MessagePack::Union<ChosenEvent, ConsumeEvent, DestroyEvent, FinishEvent, HealthEvent, HitEvent, LeaveEvent,
                         OnConsumeEvent, ShootEvent, StatsEvent, CollisionEvent, HealthAfterCollisionEvent> {
    static constexpr const char* Name = "Contracts.BattleEvent";
    using Union::Union;
};

// The order is part of the format: EnteredOperation is second here although its room event code is
// 4. Inserting or reordering types shifts the keys of those behind them.
struct OperationUnion : MessagePack::Union<ChosenOperation, EnteredOperation, MoveOperation, ReadyOperation> {
    static constexpr const char* Name = "Contracts.Operation";
    using Union::Union;
};

// Only the undamaged values are members of these two types, so a part read back starts without
// damage or a running repair.
struct DamagedEntityUnion : MessagePack::Union<HullEntity, SailEntity> {
    static constexpr const char* Name = "Contracts.DamagedEntity";
    using Union::Union;
};

/// The types of one group of contracts. Formatters are found at compile time, so nothing needs registering.
template <class... Types>
struct Resolver {
    // Matches the exact type only: a base class, a derived class or a vector of a listed type does
    // not count unless it is listed itself.
    template <class T>
    static constexpr bool Knows = (std::same_as<T, Types> || ...);
};

using CommonGeneratedResolver =
    Resolver<std::vector<BotSpawnParameters>, std::vector<ShipCategory>, ShipCategory, DamagedEntityUnion,
             BotShipParameters, BotSpawnParameters, BotParameters, BotRespawnAbilityRule, BotRespawnCategoryRule,
             FiringSector, Common::FiringSectors, HandweelEntity, Harm, HullEntity, MainEntity, SailEntity,
             SupportEntity, ShipEntity>;

using ClientContractsGeneratedResolver =
    Resolver<GameplayEvent, ConsumeType, HullPartType, PartType, CannonballType, Enums::Broadside, Team,
             BattleEventUnion, OperationUnion, ChosenEvent, CollisionEvent, ConsumeEvent, DestroyEvent, FinishEvent,
             HealthAfterCollisionEvent, HealthEvent, HitEvent, LeaveEvent, OnConsumeEvent, ShootEvent, GatheringEvent,
             LoadingEvent, Position, SpawnEvent, StartEvent, StatsEvent, WindStartEvent, WindStopEvent, ChosenOperation,
             EnteredOperation, MoveOperation, ReadyOperation>;

using BackendContractsGeneratedResolver =
    Resolver<std::vector<BotRespawnCategoryRule>, std::vector<ConsumableResource>, std::vector<FleetItemData>,
             std::vector<std::vector<FleetItemData>>, std::vector<SpawnPoint>, std::vector<int>,
             std::vector<ShipEntity>, std::vector<Cannonball>, ShipCategory, CannonballType, Ammo, BattleBotSettings,
             BattleDataRequest, ConsumableResource, CannonballDamageMultiplier, CannonballAttribute, CannonballTypes,
             FleetItemData, SpawnPoint, MapData, BattleModeData, Broadside, CollisionDto, WindSettings, BattleSettings,
             BattleDataResponse, BattleStatistics, BattleFinishRequest, Consumables, Buffs, BattleInput, BattleRequest,
             BattleResult, BattleStoreResult, Cannonball, BattleSettingsRequest, BattleSettingsResponse,
             StartBattleRequest>;

// A type may stand in several resolvers, as ShipCategory does, without harm. Containers need their
// own entry: std::vector<SpawnPoint> is accepted, std::vector<Position> is not. Only T itself is
// checked here, not the types of its members.
template <class T>
concept Contract = CommonGeneratedResolver::Knows<T> || ClientContractsGeneratedResolver::Knows<T> ||
                   BackendContractsGeneratedResolver::Knows<T>;

template <Contract T>
Bytes Serialize(const T& contract) {
    return MessagePack::Encode(contract);
}

/// Empty for nil. Throws MessagePack::FormatError.
template <Contract T>
std::optional<T> Deserialize(ByteView data) {
    // T appears only in the return type, so the caller has to name it.
    return MessagePack::Decode<std::optional<T>>(data);
}

}  // namespace Contracts
