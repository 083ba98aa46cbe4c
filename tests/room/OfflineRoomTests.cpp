/*
 * Runs a room client with no server and checks that each request is answered, through events,
 * before the call returns. The fixture records every event it listens to, together with the number
 * of objects in the pool at that moment, which shows when objects come and go relative to the
 * events.
 */
#include <gmock/gmock.h>

#include "support/NetworkObjects.h"

namespace Rooms {
namespace {

using testing::ElementsAre;

class OfflineRoom : public testing::Test, public Lifetime {
protected:
    // These recorders are added before a test's own handlers, so an event is noted before a
    // handler's request raises the next one.
    OfflineRoom() {
        client.SetObjectPool(&pool);
        Record(client.ConnectedToMaster, "connected");
        Record(client.JoinRandomFailed, "no match");
        Record(client.CreatedRoom, "created");
        Record(client.JoinedRoom, "joined");
        Record(client.LeftRoom, "left");
        Record(client.Disconnected, "closed");
    }

    void Record(auto& event, std::string name) {
        event.Add(*this, [this, name] { heard.push_back(fmt::format("{} {}", name, pool.objects.size())); });
    }

    // The clock and the pool are declared ahead of the client, which uses both, so they also
    // outlive it.
    ManualClock clock;
    TestObjectPool pool;
    RoomClient client{clock};
    std::vector<std::string> heard;
};

TEST_F(OfflineRoom, AnswersEachRequestBeforeItReturns) {
    client.ConnectedToMaster.Add(*this, [&] { client.JoinRandomRoom({{"mode", 0}}, 10); });
    client.JoinRandomFailed.Add(*this, [&] { client.CreateRoom({.MaxPlayers = 10, .Properties = {{"map", 2}}}); });
    // Runs before the join is announced, which is why "joined" already counts one object.
    client.CreatedRoom.Add(*this, [&] { client.Instantiate("MatchEvent"); });
    // Set before there is a connection, and still found on the object's owner afterwards.
    client.SetPlayerProperties({{"level", 7}});
    client.ConnectOffline();

    EXPECT_THAT(heard, ElementsAre("connected 0", "no match 0", "created 0", "joined 1"));
    EXPECT_EQ(client.LocalPlayer().ActorNumber, 1);
    EXPECT_TRUE(client.IsMasterClient());
    EXPECT_EQ(client.CurrentRoom()->Properties.Get<int>("map"), 2);
    EXPECT_EQ(client.ServerTime(), clock.Milliseconds());

    TestObject& object = *pool.objects.at(0);
    EXPECT_TRUE(object.view->IsMine());
    EXPECT_EQ(object.view->Owner()->Properties.Get<int>("level"), 7);
    object.view->Rpc("Fire", {3});
    EXPECT_THAT(object.calls, ElementsAre(TestObject::Call{"Fire", {3}, 1}));
}

TEST_F(OfflineRoom, KeepsObjectsUntilTheDisconnect) {
    for (const bool leaveFirst : {true, false}) {
        client.ConnectOffline();
        client.CreateRoom({});
        const auto view = client.Instantiate("Ship");
        heard.clear();

        // Both rounds must sound alike: a disconnect inside a room reports the leaving first. The
        // object is still there at "left" and gone at "closed", and the second disconnect reports
        // nothing.
        if (leaveFirst) client.LeaveRoom();
        client.Disconnect();
        client.Disconnect();
        EXPECT_THAT(heard, ElementsAre("left 1", "closed 0"));
        EXPECT_EQ(view->Owner(), nullptr);
        // Without a connection the request is refused. The next round connects the same client
        // again.
        EXPECT_FALSE(client.CreateRoom({}));
    }
}

}  // namespace
}  // namespace Rooms
