/*
 * Gives each test its own folder, a clock that starts at noon on 2 January 2030, and a running
 * backend. The player record is edited first, then the server starts on that folder, and the
 * player logs in through its port.
 */
#pragma once

#include <gtest/gtest.h>

#include "server/rest/BackendServer.h"
#include "server/rest/RoomCalls.h"
#include "support/RestPlayer.h"
#include "support/StoredPlayer.h"
#include "support/TempFolder.h"

namespace Server {

/// A real backend on loopback whose first player is rich.
class BackendFixture : public testing::Test {
protected:
    static constexpr char RichDevice[] = "the-device-of-a-rich-player";
    static constexpr char RoomKey[] = "room-key";

    // The record is edited before the server is made, because a running server keeps the folder to
    // itself.
    static std::unique_ptr<BackendServer> StartWithRichPlayer(const TempFolder& folder, const IClock& clock) {
        EditStoredPlayer(folder.Path(), RichDevice, clock, [](Account& account) {
            account.player.Update("money", State::Money{.Gold = 100'000, .Silver = 20'000'001, .Point = 10'000});
        });
        return std::make_unique<BackendServer>(RestApiOptions{folder.Path(), RoomKey, 1}, HttpHostOptions{}, clock);
    }

    static ::Contracts::BattleResult Victory(int damage) {
        ::Contracts::BattleResult result;
        result.Ship = SharedCatalogue().Common().UserTemplate.CurrentShip;
        result.Statistics = {.Win = true, .Kills = 2, .Damage = damage};
        return result;
    }

    const CommonData& common = SharedCatalogue().Common();
    TempFolder folder;
    ManualClock clock{DateTime::FromParts(2030, 1, 2, 12)};
    // Members are built in declaration order, so this must stay below the folder and clock and
    // above its users.
    std::unique_ptr<BackendServer> backend = StartWithRichPlayer(folder, clock);
    Transport http = OverHttp(backend->Port());
    RestPlayer player{http, RichDevice};
};

}  // namespace Server
