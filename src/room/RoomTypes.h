#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/PropertyTable.h"

namespace Rooms {

using Bytes = std::vector<std::uint8_t>;

/// The actor number that stands for the room's server side, as a sender and as a target.
constexpr int ServerActor = 0;
constexpr std::uint16_t DefaultPort = 7431;

enum class ConnectionState { Disconnected, Connecting, ConnectedToMaster, Joining, Joined };

enum class DisconnectCause { ServerUnreachable, Timeout, DisconnectByServer, IncompatibleVersion };

enum class RoomError { NoMatch, InvalidRequest };

/// Applies from the next connection on. Resending is paced by the transport.
struct ConnectionSettings {
    std::string Address = "127.0.0.1";  // "host" or "host:port".
    int ConnectTimeoutMs = 5000;
    int DisconnectTimeoutMs = 25000;
    int Mtu = 1200;
    int SerializationRate = 15;  // Object states a second.
    /// Times a second that what was sent goes out: the messages of one beat leave together, in fewer datagrams.
    int SendRate = 15;
};

struct RoomPlayer {
    int ActorNumber = -1;  // From 1 in a room, and never given out twice in it.
    std::string NickName;
    PropertyTable Properties;
    static constexpr auto Members =
        std::tuple{&RoomPlayer::ActorNumber, &RoomPlayer::NickName, &RoomPlayer::Properties};
};

struct RoomOptions {
    std::uint8_t MaxPlayers = 0;
    PropertyTable Properties;
    std::vector<std::string> LobbyKeys;  // The properties by which a random join may look for this room.
    static constexpr auto Members =
        std::tuple{&RoomOptions::MaxPlayers, &RoomOptions::Properties, &RoomOptions::LobbyKeys};
};

/// A room as its members see it.
struct RoomInfo {
    std::string Name;
    std::uint8_t MaxPlayers = 0;
    PropertyTable Properties;
    bool IsOpen = true;
    bool IsVisible = true;
    int MasterActor = 0;
    std::vector<RoomPlayer> Players;  // By rising actor number, the local player included.
    static constexpr auto Members =
        std::tuple{&RoomInfo::Name,      &RoomInfo::MaxPlayers,  &RoomInfo::Properties, &RoomInfo::IsOpen,
                   &RoomInfo::IsVisible, &RoomInfo::MasterActor, &RoomInfo::Players};

    int PlayerCount() const { return static_cast<int>(Players.size()); }
    /// Null for one who is not in the room.
    const RoomPlayer* FindPlayer(int actorNumber) const;
    RoomPlayer* FindPlayer(int actorNumber);
    /// The next higher actor number, or the lowest after the highest. Throws in an empty room.
    const RoomPlayer& PlayerAfter(int actorNumber) const;
};

struct RaiseEventOptions {
    std::vector<int> TargetActors{ServerActor};
};

}  // namespace Rooms
