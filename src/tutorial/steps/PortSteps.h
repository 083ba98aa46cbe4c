#pragma once

#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "tutorial/TutorialStep.h"

namespace Quorvane {

// After the first battle: back in the port, a free battle, the workshop, and the shipyard, where the player builds
// the tutorial's ship. Most steps wait for what another screen announces on the event bus.

/// Finishes when `event` is raised, and does nothing else.
template <EventLogic event>
class TutorialEventStep : public TutorialStep {
public:
    void Initialize(const TutorialStepData& data) override {
        TutorialStep::Initialize(data);
        CoreServices::EventsManager().Subscribe(event, this, &TutorialEventStep::Done);
    }
    void Release() override { CoreServices::EventsManager().UnSubscribe(event, this, &TutorialEventStep::Done); }
};

/// Back in the port.
class TutorialStep15 final : public TutorialEventStep<EventLogic::InMenu> {
public:
    void Initialize(const TutorialStepData& data) override;
};

class TutorialStep16 final : public TutorialStep {};
class TutorialStep17 final : public TutorialEventStep<EventLogic::StartBattle> {};

/// The graphics reminder before the second battle.
class TutorialStep17_1_QRemind final : public TutorialStep {
public:
    void Release() override;
    void HandleDisconnect() override;

private:
    void OnStart() override;
};

/// The free battle: it shows nothing and only reports what the player does in it.
class TutorialStep18 final : public TutorialStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Start() override;
    void Release() override;
};

/// A step that the start of a battle ends, with the whole tutorial. Set `finishInBattle` for one that is over at once
/// when it starts on a battle's map.
class TutorialPortStep : public TutorialStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Release() override;

protected:
    bool finishInBattle = true;
    void OnStart() override;

private:
    void OnStartBattle();
};

/// Into the workshop, with the player's first ship chosen.
class TutorialStep19 final : public TutorialPortStep {
public:
    TutorialStep19() { finishInBattle = false; }
    void Initialize(const TutorialStepData& data) override;
    void Release() override;
    /// The ship named "Divev", or ship 1.
    static int ShipToUpgrade();

private:
    void OnStart() override;
};

class TutorialStep19Workshop1 final : public TutorialPortStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Release() override;
};

class TutorialStep20 final : public TutorialPortStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Release() override;
};

/// The wait of the upgrade, skipped or sat out.
class TutorialStep21 final : public TutorialPortStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Release() override;

private:
    void Finish();

    bool _isDone = false;
};

/// Back to the port's main screen.
class TutorialStep22 final : public TutorialPortStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Release() override;
};

class TutorialStep23 final : public TutorialEventStep<EventLogic::StartBattle> {};
class TutorialStep24 final : public TutorialEventStep<EventLogic::InMenu> {};

/// Ends the tutorial for a player who has ship 24 already, and answers whether it did.
bool CloseForShipOwner();

/// Into the shipyard.
class TutorialStep25 final : public TutorialStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Release() override;
};

/// The tutorial ship's card on the floor.
class TutorialStep26 final : public TutorialStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Release() override;
};

/// Its spare parts into the queue.
class TutorialStep27 final : public TutorialStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Release() override;
};

class TutorialStep28 final : public TutorialStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Release() override;
};

/// Explained by the mentor, for a player who has not got ship 24 yet.
class TutorialShipOwnerStep : public TutorialStep {
public:
    void Initialize(const TutorialStepData& data) override {
        if (!CloseForShipOwner()) TutorialStep::Initialize(data);
    }
};

class TutorialStep29 final : public TutorialShipOwnerStep {};
class TutorialStep30 final : public TutorialStep {};
class TutorialStep31 final : public TutorialShipOwnerStep {};

/// Taking the finished ship.
class TutorialStep32 final : public TutorialStep {
public:
    void Initialize(const TutorialStepData& data) override;
    void Release() override;
};

class TutorialStep33 final : public TutorialStep {};
class TutorialStep34 final : public TutorialStep {};
class TutorialStep35 final : public TutorialStep {};

}  // namespace Quorvane
