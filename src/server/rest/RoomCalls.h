#pragma once

#include "base/MessagePack.h"
#include "battle_rules/contracts/BattleResult.h"

/// What a room server asks of the backend. Each call is a POST of MessagePack with the room server's key as its bearer.
namespace Server::RoomCalls {

/// `BattleSettingsRequest`, answered with `BattleSettingsResponse`.
inline constexpr char SettingsPath[] = "api/rooms/settings";
/// `EntryRequest`, answered with `BattleInput`.
inline constexpr char EntryPath[] = "api/rooms/entry";
/// `Outcome`, answered with nothing.
inline constexpr char OutcomePath[] = "api/rooms/outcome";

struct EntryRequest {
    std::string BattleToken;
    int RoomNumber = 0;
    static constexpr auto Members = std::tuple{&EntryRequest::BattleToken, &EntryRequest::RoomNumber};
};

struct Outcome {
    std::string BattleToken;  // Taken for an hour past its end, since a battle outlasts it.
    ::Contracts::BattleResult Result;
    static constexpr auto Members = std::tuple{&Outcome::BattleToken, &Outcome::Result};
};

template <class T>
std::string ToBody(const T& record) {
    const auto bytes = MessagePack::Encode(record);
    return {bytes.begin(), bytes.end()};
}

/// Throws `MessagePack::FormatError`.
template <class T>
T FromBody(std::string_view body) {
    return MessagePack::Decode<T>({reinterpret_cast<const uint8_t*>(body.data()), body.size()});
}

}  // namespace Server::RoomCalls
