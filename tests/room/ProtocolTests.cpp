#include <gtest/gtest.h>

#include <algorithm>

#include "room/Protocol.h"

namespace Rooms {
namespace {

using namespace Protocol;

TEST(RoomProtocol, StatesWrittenOnceForManyPlayersAreTheBytesOfTheWholeMessage) {
    const std::vector<ViewState> views = {
        {1001, {3, 1.5f}, {{1, 2, 3, 4, 65535}}},
        {2002, {}, {}},
        {3003, {true, Vec3{1, 2, 3}, std::monostate{}}, {{9, 8, 7, 6, 5}}},
    };
    std::vector<EncodedViewState> encoded;
    for (const ViewState& view : views) encoded.push_back(Encode(view));
    for (const std::vector<std::size_t>& chosen : std::vector<std::vector<std::size_t>>{{}, {1}, {0, 2}, {2, 1, 0}}) {
        std::vector<const EncodedViewState*> some;
        States whole;
        for (const std::size_t index : chosen) {
            some.push_back(&encoded[index]);
            whole.Views.push_back(views[index]);
        }
        EXPECT_EQ(EncodeStates(some), Encode(ServerMessage(whole))) << chosen.size() << " views";
    }
}

// A remote call reaches the other players as the server read it: each value as the type that it was written as, a
// byte apart from the number of the same value.
TEST(RoomProtocol, ValuesCrossTheRoomAsTheTypesTheyWereWrittenAs) {
    const PropertyList arguments = {
        std::uint8_t{3}, 3, std::uint8_t{200}, 200, 1.5f, true, std::string("x"), Vec3{1, 2, 3}, std::monostate{}};
    const ClientMessage sent = RemoteCall{.ViewId = 257, .Method = "RpcShootGunBall", .Arguments = arguments};
    const ClientMessage read = DecodeClientMessage(Encode(sent));
    const auto* call = std::get_if<RemoteCall>(&read.value);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->Arguments, arguments);

    const auto relayed = DecodeServerPacket(Encode(ServerMessage(*call)));
    ASSERT_EQ(relayed.size(), 1u);
    const auto* relayedCall = std::get_if<RemoteCall>(&relayed[0].value);
    ASSERT_TRUE(relayedCall);
    EXPECT_EQ(relayedCall->Arguments, arguments);

    Bytes twoBytes = Encode(ClientMessage(RemoteCall{.Arguments = {std::uint8_t{3}}}));
    const auto byte = std::ranges::search(twoBytes, std::array<std::uint8_t, 3>{0xc4, 1, 3});
    ASSERT_FALSE(byte.empty());
    byte.begin()[1] = 2;  // Claims two bytes, and takes one of what follows.
    EXPECT_THROW(DecodeClientMessage(twoBytes), MessagePack::FormatError);
}

}  // namespace
}  // namespace Rooms
