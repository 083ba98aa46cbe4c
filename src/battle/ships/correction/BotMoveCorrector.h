#pragma once

#include "battle/ships/correction/MoveCorrector.h"

namespace Quorvane {

/// On the master client, frees a bot's ship that is aground or sliding sideways, and then puts the agent that she
/// follows ahead of her new heading.
class BotMoveCorrector : public MoveCorrector {
public:
    static constexpr int SideslipStateId = 3;
    static constexpr int AntiStuckStateId = 4;
    static constexpr int AntiSideslipStateId = 5;

    // Set by the template.
    float sideslipThresholdDegrees = 15;
    float maxSideslipTime = 1;
    float forwardAgentCorrection = 20;

    BotMoveCorrector() { minSpeedLimit = 1; }

    /// For all of them at once.
    static bool Enabled() { return _correctionEnabled.Value(); }
    static void SetEnabled(bool enabled) { _correctionEnabled.SetValue(enabled); }

    /// Called by the bot, and again when the master client changes.
    void Init() { TrySetEnabled(Enabled()); }
    void OnShipSpawned() override;
    void TrySetEnabled(bool enable) override;

    /// Moving, but not where her bow points.
    bool CheckSideslip() const;

private:
    class BotFreeState;
    class BotAntiStuckedState;
    class BotAntiSideslipState;

    bool IsSailedHere() const;
    Vec3 Drift() const;
    void ResumeOnNewHeading();

    static inline ReactiveProperty<bool> _correctionEnabled{true};
};

}  // namespace Quorvane
