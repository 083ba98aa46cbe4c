#pragma once

#include <array>

#include "base/MessagePack.h"
#include "room/Motion.h"
#include "room/RoomTypes.h"

/// What room clients and the room server say to each other: MessagePack unions, one to a packet from a
/// client and several in a row from the server.
///
/// A message's key is its place in the union, so add new ones at the end. In a record that goes both ways, the server
/// fills in who it is from and never believes the client.
namespace Rooms::Protocol {

constexpr int Version = 2;
constexpr std::size_t MaxClientPacket = 4096;
constexpr std::size_t MaxServerPacket = 32 * 1024;
/// A client numbers its own objects, so that they exist at once: its actor number times this, plus 1, 2 and so on.
constexpr int ViewsPerActor = 256;

/// The server time that clients see is the battle clock: milliseconds, in 31 bits.
inline int ToServerTime(std::int64_t milliseconds) {
    return static_cast<int>(milliseconds & 0x7FFFFFFF);
}

/// When to send states next. Frames do not land on the beat, so keep to it, unless a whole one was missed.
inline std::int64_t NextBeat(std::int64_t last, std::int64_t now, int interval) {
    return (now - last < interval ? last : now) + interval;
}

/// Opens a connection. Only players with the same game version meet.
struct Hello {
    int ProtocolVersion = 0;
    std::string GameVersion;
    static constexpr auto Members = std::tuple{&Hello::ProtocolVersion, &Hello::GameVersion};
};

struct Welcome {
    static constexpr auto Members = std::tuple{};
};

/// The server's last word on a connection. The client's link makes one up when it hears none.
struct Closed {
    DisconnectCause Cause{};
    std::string Reason;
    static constexpr auto Members = std::tuple{&Closed::Cause, &Closed::Reason};
};

/// The client sends its time, and gets it back with the server's.
struct TimeProbe {
    std::int64_t ClientTime = 0;
    int ServerTime = 0;
    static constexpr auto Members = std::tuple{&TimeProbe::ClientTime, &TimeProbe::ServerTime};
};

struct CreateRoom {
    RoomOptions Options;
    RoomPlayer Player;
    static constexpr auto Members = std::tuple{&CreateRoom::Options, &CreateRoom::Player};
};

struct JoinRandomRoom {
    PropertyTable Filter;
    std::uint8_t MaxPlayers = 0;
    RoomPlayer Player;
    static constexpr auto Members =
        std::tuple{&JoinRandomRoom::Filter, &JoinRandomRoom::MaxPlayers, &JoinRandomRoom::Player};
};

struct LeaveRoom {
    static constexpr auto Members = std::tuple{};
};

/// Answers CreateRoom or JoinRandomRoom.
struct Refused {
    RoomError Error{};
    std::string Message;
    static constexpr auto Members = std::tuple{&Refused::Error, &Refused::Message};
};

/// Answers CreateRoom or JoinRandomRoom. The room's objects follow as Instantiation messages.
struct Joined {
    RoomInfo Room;
    int LocalActor = 0;
    static constexpr auto Members = std::tuple{&Joined::Room, &Joined::LocalActor};
};

struct PlayerJoined {
    RoomPlayer Player;
    static constexpr auto Members = std::tuple{&PlayerJoined::Player};
};

struct PlayerLeft {
    int Actor = 0;
    int MasterActor = 0;
    bool Dropped = false;  // The connection ended without a LeaveRoom.
    static constexpr auto Members = std::tuple{&PlayerLeft::Actor, &PlayerLeft::MasterActor, &PlayerLeft::Dropped};
};

struct RoomFlags {
    bool IsOpen = false;
    bool IsVisible = false;
    static constexpr auto Members = std::tuple{&RoomFlags::IsOpen, &RoomFlags::IsVisible};
};

/// Only the properties that changed.
struct PlayerProperties {
    PropertyTable Properties;
    int Actor = 0;
    static constexpr auto Members = std::tuple{&PlayerProperties::Properties, &PlayerProperties::Actor};
};

struct MasterChange {
    int MasterActor = 0;
    static constexpr auto Members = std::tuple{&MasterChange::MasterActor};
};

struct RaiseEvent {
    std::uint8_t Code = 0;
    Bytes Content;
    std::vector<int> Targets;
    static constexpr auto Members = std::tuple{&RaiseEvent::Code, &RaiseEvent::Content, &RaiseEvent::Targets};
};

struct RoomEvent {
    std::uint8_t Code = 0;
    Bytes Content;
    int Sender = ServerActor;
    static constexpr auto Members = std::tuple{&RoomEvent::Code, &RoomEvent::Content, &RoomEvent::Sender};
};

struct Instantiation {
    int ViewId = 0;
    std::string Template;
    Vec3 Position;
    Quat Rotation;
    PropertyList Data;
    int Owner = 0;
    static constexpr auto Members =
        std::tuple{&Instantiation::ViewId,   &Instantiation::Template, &Instantiation::Position,
                   &Instantiation::Rotation, &Instantiation::Data,     &Instantiation::Owner};
};

/// A request to own an object, and the news of who does.
struct Ownership {
    int ViewId = 0;
    int Owner = 0;
    static constexpr auto Members = std::tuple{&Ownership::ViewId, &Ownership::Owner};
};

struct RemoteCall {
    int ViewId = 0;
    std::string Method;
    PropertyList Arguments;
    int Sender = 0;
    static constexpr auto Members =
        std::tuple{&RemoteCall::ViewId, &RemoteCall::Method, &RemoteCall::Arguments, &RemoteCall::Sender};
};

/// A Motion and its time in ten bytes.
struct PackedMotion {
    std::array<std::uint16_t, 5> words{};

    static PackedMotion Pack(const Motion& motion, int serverTime);
    Motion Unpack() const;
    /// Only the low bits travel, so this is the matching time nearest to `now`.
    int Time(int now) const;
};

struct ViewState {
    int ViewId = 0;
    PropertyList Values;
    PackedMotion Motion;
};

/// Sent unreliably. It is half of all traffic, so it has a tighter wire form of its own.
struct States {
    std::vector<ViewState> Views;
    static constexpr auto Members = std::tuple{&States::Views};
};

/// One view's state in the wire form of `States`, so that a server can write it once for all the players it sends it
/// to.
struct EncodedViewState {
    std::array<std::uint8_t, 2 + sizeof PackedMotion::words> head{};  // The view's id and its motion.
    Bytes values;
};

struct ClientMessage
    : MessagePack::Union<Hello, TimeProbe, CreateRoom, JoinRandomRoom, LeaveRoom, RoomFlags, PlayerProperties,
                         MasterChange, RaiseEvent, Instantiation, Ownership, RemoteCall, States> {
    static constexpr const char* Name = "Rooms.ClientMessage";
    using Union::Union;
};

struct ServerMessage
    : MessagePack::Union<Welcome, Closed, TimeProbe, Refused, Joined, PlayerJoined, PlayerLeft, RoomFlags,
                         PlayerProperties, MasterChange, RoomEvent, Instantiation, Ownership, RemoteCall, States> {
    static constexpr const char* Name = "Rooms.ServerMessage";
    using Union::Union;
};

Bytes Encode(const ClientMessage& message);
Bytes Encode(const ServerMessage& message);
EncodedViewState Encode(const ViewState& view);
/// The same as encoding the server message `States` of these views, in this order.
Bytes EncodeStates(std::span<const EncodedViewState* const> views);
/// Both throw MessagePack::FormatError, also for a point or a number in a property that is not finite.
ClientMessage DecodeClientMessage(MessagePack::ByteView packet);
std::vector<ServerMessage> DecodeServerPacket(MessagePack::ByteView packet);

}  // namespace Rooms::Protocol
