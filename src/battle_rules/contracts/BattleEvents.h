#pragma once

#include "base/MessagePack.h"
#include "battle_rules/contracts/Position.h"
#include "battle_rules/contracts/ShipEntity.h"

namespace Contracts {

using MessagePack::Bytes;
using MessagePack::ByteView;

/// The code of an encoded event or operation, found without decoding it: a one-byte array header comes first and
/// the code second. Throws MessagePack::FormatError when the payload is too short.
inline std::uint8_t PeekCode(ByteView payload) {
    if (payload.size() < 2) {
        throw MessagePack::FormatError("A battle message is too short to hold its code");
    }
    return payload[1];
}

struct IEvent {};

/// What every battle event starts with. Events travel in their concrete form under BattleOperations::GameplayEvent.
struct BattleEvent : IEvent {
private:
    GameplayEvent _eventCode;

public:
    Contracts::ConsumeType ConsumeType{};
    std::uint8_t PlayerId = 0;  // An actor number or a bot's id.
    static constexpr auto BaseMembers =
        std::tuple{MessagePack::Fixed{&BattleEvent::_eventCode}, &BattleEvent::ConsumeType, &BattleEvent::PlayerId};

    GameplayEvent EventCode() const { return _eventCode; }

    template <std::derived_from<BattleEvent> TEvent>
    static Bytes Serialize(const TEvent& evnt) {
        return MessagePack::Encode(evnt);
    }

    /// Empty for nil. Throws MessagePack::FormatError.
    template <std::derived_from<BattleEvent> TEvent>
    static std::optional<TEvent> Deserialize(ByteView data) {
        return MessagePack::Decode<std::optional<TEvent>>(data);
    }

protected:
    explicit BattleEvent(GameplayEvent eventCode) : _eventCode(eventCode) {}
};

/// Gives an event class its code.
template <GameplayEvent Value>
struct CodedEvent : BattleEvent {
    static constexpr GameplayEvent Code = Value;
    static constexpr auto Members = std::tuple{};

    CodedEvent() : BattleEvent(Value) {}
};

/// PlayerId has entered.
struct GatheringEvent : CodedEvent<GameplayEvent::Gathering> {
    int LeftTime = 0;  // Seconds, like every LeftTime.
    static constexpr auto Members = std::tuple{&GatheringEvent::LeftTime};
};

struct LoadingEvent : CodedEvent<GameplayEvent::Loading> {
    std::vector<int> Ships;  // Each ship id in the battle, once.
    int LeftTime = 0;
    static constexpr auto Members = std::tuple{&LoadingEvent::Ships, &LoadingEvent::LeftTime};
};

/// PlayerId is put on the water.
struct SpawnEvent : CodedEvent<GameplayEvent::Spawn> {
    int Index = 0;
    Contracts::Position Position;
    std::shared_ptr<ShipEntity> Data;  // Offline, the very ship that the rules damage.
    Contracts::Team Team{};
    static constexpr auto Members =
        std::tuple{&SpawnEvent::Index, &SpawnEvent::Position, &SpawnEvent::Data, &SpawnEvent::Team};
};

struct StartEvent : CodedEvent<GameplayEvent::Start> {
    int LeftTime = 0;
    Bytes Bots;
    static constexpr auto Members = std::tuple{&StartEvent::LeftTime, &StartEvent::Bots};
};

/// From a client: PlayerId fired.
struct ShootEvent : CodedEvent<GameplayEvent::ShootEvent> {
    Enums::Broadside Broadside{};
    CannonballType AmmoType{};
    static constexpr auto Members = std::tuple{&ShootEvent::Broadside, &ShootEvent::AmmoType};
};

/// From a client: a ball of PlayerId struck.
struct HitEvent : CodedEvent<GameplayEvent::HitEvent> {
    std::uint8_t TargetPlayerId = 0;
    std::int16_t ShotDistance = 0;
    PartType Part{};
    CannonballType AmmoType{};
    static constexpr auto Members =
        std::tuple{&HitEvent::TargetPlayerId, &HitEvent::ShotDistance, &HitEvent::Part, &HitEvent::AmmoType};
};

/// PlayerId changed the health of one part of the target.
struct HealthEvent : CodedEvent<GameplayEvent::HealthEvent> {
    std::uint8_t TargetPlayerId = 0;
    int Health = 0;
    PartType Part{};
    static constexpr auto Members = std::tuple{&HealthEvent::TargetPlayerId, &HealthEvent::Health, &HealthEvent::Part};
};

/// PlayerId sank the target.
struct DestroyEvent : CodedEvent<GameplayEvent::DestroyEvent> {
    std::uint8_t TargetPlayerId = 0;
    static constexpr auto Members = std::tuple{&DestroyEvent::TargetPlayerId};
};

/// From a client: PlayerId wants to use ConsumeType.
struct ConsumeEvent : CodedEvent<GameplayEvent::ConsumeEvent> {};

/// The rules accepted a ConsumeEvent.
struct OnConsumeEvent : CodedEvent<GameplayEvent::OnConsumeEvent> {
    int StartTime = 0;  // On the server's battle clock.
    static constexpr auto Members = std::tuple{&OnConsumeEvent::StartTime};
};

/// The outcome for PlayerId. The rules leave Damage and Kills at 0.
struct FinishEvent : CodedEvent<GameplayEvent::FinishEvent> {
    bool Win = false;
    int Damage = 0;
    int Kills = 0;
    static constexpr auto Members = std::tuple{&FinishEvent::Win, &FinishEvent::Damage, &FinishEvent::Kills};
};

/// PlayerId's totals so far.
struct StatsEvent : CodedEvent<GameplayEvent::StatsEvent> {
    int Damage = 0;
    int Kills = 0;
    DateTime TimeStamp;  // Set by the sender. Clients drop an event that is not newer than the player's last.
    static constexpr auto Members = std::tuple{&StatsEvent::Damage, &StatsEvent::Kills, &StatsEvent::TimeStamp};
};

struct LeaveEvent : CodedEvent<GameplayEvent::LeaveEvent> {};

/// PlayerId's choice of ship has opened or changed.
struct ChosenEvent : CodedEvent<GameplayEvent::ChooseShip> {
    std::optional<Bytes> AvailableShips;
    std::uint8_t EstimatedShipCount = 0;  // Spawns left.
    std::uint8_t LeftTime = 0;
    static constexpr auto Members =
        std::tuple{&ChosenEvent::AvailableShips, &ChosenEvent::EstimatedShipCount, &ChosenEvent::LeftTime};
};

/// From a client: two ships touched.
struct CollisionEvent : CodedEvent<GameplayEvent::Collision> {
    std::uint8_t AttackerId = 0;
    HullPartType AttackerHullPart{};
    std::uint8_t TargetId = 0;
    HullPartType TargetHullPart{};
    float AttackerSpeed = 0;
    static constexpr auto Members =
        std::tuple{&CollisionEvent::AttackerId, &CollisionEvent::AttackerHullPart, &CollisionEvent::TargetId,
                   &CollisionEvent::TargetHullPart, &CollisionEvent::AttackerSpeed};
};

struct HealthAfterCollisionEvent : CodedEvent<GameplayEvent::HealthAfterCollision> {
    std::uint8_t AttackerId = 0;
    int AttackerHealth = 0;
    std::uint8_t TargetId = 0;
    int TargetHealth = 0;
    static constexpr auto Members =
        std::tuple{&HealthAfterCollisionEvent::AttackerId, &HealthAfterCollisionEvent::AttackerHealth,
                   &HealthAfterCollisionEvent::TargetId, &HealthAfterCollisionEvent::TargetHealth};
};

/// Two angles in whole degrees.
struct WindStartEvent : CodedEvent<GameplayEvent::WindStart> {
    int XAxis = 0;
    int ZAxis = 0;
    static constexpr auto Members = std::tuple{&WindStartEvent::XAxis, &WindStartEvent::ZAxis};
};

struct WindStopEvent : CodedEvent<GameplayEvent::WindStop> {};

}  // namespace Contracts
