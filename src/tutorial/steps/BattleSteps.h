#pragma once

#include "base/DateTime.h"
#include "tutorial/TutorialStep.h"

namespace Quorvane {

class Ship;

// The first battle, taught in steps. Each step adds what finishes it and what it does to the battle: which parts of
// the HUD show, which markers are on, what the enemy does and where the camera looks.

/// Sets the battle up: the enemy waits high above the sea, the HUD is bare and the player's ship lies still.
class TutorialStep1 final : public TutorialStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Release() override;

private:
    void OnBotsCreated();
    void OnBattleStarted();
    void OnShipsStarted();
};

/// The welcome card.
class TutorialStep1_1 final : public TutorialStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Release() override;
    void HandleDisconnect() override;
};

/// Looking at a marker, by dragging over the sea. `Marker` is its name on the map.
class TutorialLookStep : public TutorialStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Release() override;

protected:
    virtual std::vector<std::string_view> Markers() const = 0;
    void OnDone() override;
};

class TutorialStep2 final : public TutorialLookStep {
    std::vector<std::string_view> Markers() const override { return {"marker_1_for_look"}; }
};

class TutorialStep3 final : public TutorialLookStep {
    std::vector<std::string_view> Markers() const override { return {"marker_2_for_look"}; }
    void OnDone() override;
};

/// Raising the sails: finished by the first rise of the gear, which then goes to full.
class TutorialStep4 : public TutorialStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Release() override;

private:
    void OnSpeed(const class LogicArgs& args);
};

/// Full sail to the marked place. Dropping below full brings the hint of the step before back.
class TutorialStep5 final : public TutorialStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Release() override;

private:
    void OnSpeed(const LogicArgs& args);
    void OnArea();
};

class TutorialStep6 final : public TutorialLookStep {
    std::vector<std::string_view> Markers() const override { return {"marker_3_for_look", "marker_2_for_ship"}; }
    void OnDone() override;
};

/// Under way again.
class TutorialStep7 final : public TutorialStep4 {
public:
    void Initialize(const TutorialStepData& data) override;
};

/// Steering round to the second marked place.
class TutorialStep8 final : public TutorialStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Release() override;
};

/// The enemy appears abeam; a press goes on.
class TutorialStep9 final : public TutorialStep {
public:
    static constexpr float DesiredSpawnDistance = 200;
    static constexpr float MinimalSpawnDistance = 100;
    static constexpr float SafeMargin = 10;
    static constexpr int TerrainMask = 6291968;

    void Initialize(const TutorialStepData& data) override;
    void Release() override;
    /// Where, from the ship, the enemy goes: abeam, on the side with room enough.
    static Vec3 GetSpawnOffset(const Node& ship);

private:
    void OnDone() override;
    Routine WaitTouch();

    OwnedRoutine _touchCounter;
};

/// Locking on to the enemy.
class TutorialStep10 final : public TutorialStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Release() override;
};

/// The first broadside, which the enemy answers.
class TutorialStep11 final : public TutorialStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Release() override;

private:
    void OnFire();
    void OnHealthChanged();

    Ref<Ship> _ownShip;
};

/// Mending the hull.
class TutorialStep12 final : public TutorialStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Release() override;
};

/// Sinking the enemy. If that takes too long, the sea helps.
class TutorialStep13 final : public TutorialStep {
public:
    static constexpr float GiveUpSeconds = 200;

    void Initialize(const TutorialStepData& data) override;
    void Release() override;

private:
    Routine Timer();

    bool deathByTimer = false;
    DateTime startTime;
    OwnedRoutine crt;
};

/// Waiting for the victory.
class TutorialStep14 final : public TutorialStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Release() override;
};

}  // namespace Quorvane
