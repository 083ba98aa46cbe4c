#pragma once

#include "battle_rules/contracts/BattleRequests.h"
#include "battle_rules/server/BattleEventDispatcher.h"

// What the in-process rules need besides their room.
namespace Quorvane {

/// Stands in for the backend: it reads the local player document, and uploads the result.
class MoravelOfflineClient final : public Moravel::Plugin::IMoravelClient, public Lifetime {
public:
    /// A copy of what a battle needs of the static data. Throws for an unknown map or mode.
    static Contracts::BattleSettingsResponse GetStaticData(const Contracts::BattleSettingsRequest& request);

    Contracts::BattleInput StartBattle(int roomNumber, const std::string& bearerToken) override;
    /// A failed upload is only logged.
    void ApplyBattle(const Moravel::Plugin::Actor& actor, const Moravel::Plugin::ActorEntity& player,
                     int mode) override;
    /// Calls back once the upload that is under way has been answered, and at once when there is none.
    void AfterUpload(std::function<void()> callback);

private:
    void OnUploadEnded();

    bool _isUploading = false;
    std::function<void()> _afterUpload;
};

/// Hands the rules' events to the client's hub, where decoded ones would enter. It draws the wind itself.
class MoravelOfflineEventDispatcher final : public Moravel::Plugin::BattleEventDispatcher {
public:
    using BattleEventDispatcher::BattleEventDispatcher;

    void WindStart(int x, int z) override;

private:
    void Send(const Moravel::Plugin::ServerEvent& event) override;

    bool _isNeutralWind = true;
};

class MoravelOfflinePluginLogger final : public Moravel::Plugin::IPluginLogger {
public:
    /// Drops the line that comes with every message during play.
    void LogMessage(const std::string& msg) override;
    void LogFatal(const std::string& msg) override;
};

}  // namespace Quorvane
