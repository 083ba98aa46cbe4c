#pragma once

#include "base/Lifetime.h"

namespace Quorvane {

/// Invites the player to the community on each return to the port, until the backend has rewarded enough joins.
class SocialPopupHandler : public Lifetime {
public:
    SocialPopupHandler();

    /// The level counts from 0; a level equal to the popup's qualifies, a count equal to its limit does not.
    static bool ShouldShow(int level, int popupLevel, int joined, int viewsLimit) {
        return joined < viewsLimit && level >= popupLevel;
    }

private:
    void OnBayLoaded();
};

}  // namespace Quorvane
