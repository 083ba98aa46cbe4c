#pragma once

#include "core/commands/Command.h"

// The flows between scenes. Each is used once: `ExitFromBattleBehaviour().Handle();`
namespace Quorvane {

/// Every arrival in the port. It ends by raising `GameStarted` after start-up, and `BayLoaded` otherwise.
class LoadBayBehaviour final : public IBehaviour {
public:
    LoadBayBehaviour(bool showSplash, bool gameStart) : _showSplash(showSplash), _gameStart(gameStart) {}
    void Handle() override;

private:
    bool _showSplash;
    bool _gameStart;
};

/// Loads a battle's map, holding the room's messages back until it is there.
class LoadBattleSceneBehaviour final : public IBehaviour {
public:
    LoadBattleSceneBehaviour(std::string mapName, bool async, std::function<void()> onDone)
        : _mapName(std::move(mapName)), _async(async), _onDone(std::move(onDone)) {}
    void Handle() override;

private:
    std::string _mapName;
    bool _async;
    std::function<void()> _onDone;
};

/// The reward, then the port.
class VictoryBehaviour final : public IBehaviour {
public:
    void Handle() override;
};

/// The reward, then the port; with `withdead`, the sinking, the death screen and spectating come first.
class DefeatBehaviour final : public IBehaviour {
public:
    explicit DefeatBehaviour(bool withdead) : _withdead(withdead) {}
    void Handle() override;

private:
    bool _withdead;
};

/// Leaves a battle early, without a reward.
class ExitFromBattleBehaviour final : public IBehaviour {
public:
    void Handle() override;
};

/// The reward, a second of empty sea, then the port.
class DefeatExitBehaviour final : public IBehaviour {
public:
    void Handle() override;
};

/// The sinking, then the reward after a victory or the death screen after a defeat, then the port.
class FinishGameBehaviour final : public IBehaviour {
public:
    void Handle() override;
};

/// Straight to the port, after a connection has broken.
class TechnicalDisconnect final : public IBehaviour {
public:
    void Handle() override;
};

class DummyDisconnect final : public IBehaviour {
public:
    void Handle() override {}
};

}  // namespace Quorvane
