#pragma once

#include "base/MessagePack.h"
#include "battle_rules/contracts/Enums.h"
#include "battle_rules/contracts/Position.h"

namespace Contracts {

struct IOperation {};

/// A client's request about its place in the room. Each kind travels under its own room event code.
struct Operation : IOperation {
private:
    std::uint8_t _eventCodeByte;
    GameplayEvent _eventCode;

public:
    std::uint8_t PlayerId = 0;  // The sender, or the bot that it acts for.
    static constexpr auto BaseMembers = std::tuple{MessagePack::Fixed{&Operation::_eventCodeByte}, &Operation::PlayerId,
                                                   MessagePack::Fixed{&Operation::_eventCode}};

    std::uint8_t EventCodeByte() const { return _eventCodeByte; }
    /// The same number widened. It does not name a battle event.
    GameplayEvent EventCode() const { return _eventCode; }

    template <std::derived_from<Operation> TOperation>
    static MessagePack::Bytes Serialize(const TOperation& op) {
        return MessagePack::Encode(op);
    }

    /// Empty for nil. Throws MessagePack::FormatError.
    template <std::derived_from<Operation> TOperation>
    static std::optional<TOperation> Deserialize(MessagePack::ByteView data) {
        return MessagePack::Decode<std::optional<TOperation>>(data);
    }

protected:
    explicit Operation(std::uint8_t code) : _eventCodeByte(code), _eventCode(static_cast<GameplayEvent>(code)) {}
};

/// Gives an operation class its code.
template <std::uint8_t Value>
struct CodedOperation : Operation {
    static constexpr std::uint8_t Code = Value;
    static constexpr auto Members = std::tuple{};

    CodedOperation() : Operation(Value) {}
};

/// The client has loaded the map and placed its ship.
struct ReadyOperation : CodedOperation<BattleOperations::ReadyEvent> {};

/// The client's player has appeared in the room.
struct EnteredOperation : CodedOperation<BattleOperations::EnteredEvent> {
    std::string BattleToken;
    static constexpr auto Members = std::tuple{&EnteredOperation::BattleToken};
};

struct ChosenOperation : CodedOperation<BattleOperations::ChoosedEvent> {
    std::uint8_t ChosenShipId = 0;
    static constexpr auto Members = std::tuple{&ChosenOperation::ChosenShipId};
};

/// Reserved: ships move on the clients, and nothing sends this.
struct MoveOperation : CodedOperation<BattleOperations::PawnMovedEvent> {
    Contracts::Position Position;
    static constexpr auto Members = std::tuple{&MoveOperation::Position};
};

}  // namespace Contracts
