#pragma once

#include "battle/IBattleTutorial.h"

namespace Quorvane {

/// Tells the battle what it asks of the tutorial. It looks the tutorial's services up on each call, so that it answers
/// for whichever handler is the current one.
class BattleTutorial final : public IBattleTutorial {
public:
    bool IsActive() const override;
    bool IsInCoreTutorial() const override;
    bool AllowsFire() const override;
    bool HoldsBackSupportGuns() const override;
    MapsBattle MapBattle() const override;
    int Mode() const override;
    int MaxPlayers() const override;
    std::string ToString() const override;
};

}  // namespace Quorvane
