#pragma once

#include "base/Clock.h"
#include "base/Files.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "model/actions/ActionRunner.h"

/// The game's own static data, loaded once.
inline const Moravel::Models::CommonData& GameData() {
    static const auto data = [] {
        Moravel::Models::CommonData loaded;
        loaded.LoadFolder(AssetPath("data"));
        return loaded;
    }();
    return data;
}

/// A player who has just been created, with a clock of their own.
struct NewPlayer {
    ManualClock clock;
    Moravel::Models::PlayerData player{GameData(), clock};

    NewPlayer() {
        clock.Skip(DateTime::FromParts(2026, 1, 5, 12) - clock.UtcNow());
        player.SetUser(NewPlayerDocument(GameData(), "player-1", clock.UtcNow()));
        player.OnCommonDataLoaded();
    }
};
