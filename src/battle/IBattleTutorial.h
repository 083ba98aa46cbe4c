#pragma once

#include <string>

#include "core/CoreServices.h"
#include "core/GameEnums.h"

namespace Quorvane {

/// What a battle needs to know of the tutorial that the player may be in. The tutorial answers; the battle asks through
/// `CoreServices::Require<IBattleTutorial>()`, which is there from the moment the game's services are.
class IBattleTutorial {
public:
    virtual ~IBattleTutorial() = default;

    virtual bool IsActive() const = 0;
    /// Whether the first segment is running.
    virtual bool IsInCoreTutorial() const = 0;
    /// Outside the tutorial, or in a step that lets the fire control through.
    virtual bool AllowsFire() const = 0;
    /// The steps before the support guns are introduced.
    virtual bool HoldsBackSupportGuns() const = 0;

    // The battle that the current step asks for.
    /// `Count` for no map in particular.
    virtual MapsBattle MapBattle() const = 0;
    virtual int Mode() const = 0;
    virtual int MaxPlayers() const = 0;
    /// For the log.
    virtual std::string ToString() const = 0;
};

}  // namespace Quorvane
