#pragma once

#include "battle/IBattleTutorial.h"

namespace Quorvane {

class TutorialHandler;
class TutorialProgress;

/// Tells the battle what it asks of the tutorial. Both parts outlive it.
class BattleTutorial final : public IBattleTutorial {
public:
    BattleTutorial(const TutorialHandler& handler, const TutorialProgress& progress)
        : _handler(handler), _progress(progress) {}

    bool IsActive() const override;
    bool IsInCoreTutorial() const override;
    bool AllowsFire() const override;
    bool HoldsBackSupportGuns() const override;
    MapsBattle MapBattle() const override;
    int Mode() const override;
    int MaxPlayers() const override;
    std::string ToString() const override;

private:
    const TutorialHandler& _handler;
    const TutorialProgress& _progress;
};

}  // namespace Quorvane
