#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Rooms
