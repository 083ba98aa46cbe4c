#pragma once

#include <string>
#include <vector>

#include "core/Game.h"
#include "platform/widgets/Sprite.h"

namespace Quorvane {

/// One picture of a chest's animation.
struct AnimContent {
    std::string Name;
    Sprite ImageForAnimation;
};

/// The colour and the pictures of each kind of chest.
struct SpriteAnimData {
    Color BronzeColor, SilverColor, GoldColor, VipColor;
    std::vector<AnimContent> Bronze, Silver, Gold, Vip;
};

/// The tint of a main-menu tab, chosen and not; `MainMenuTabs` is with the tabs in ui/port/UIMainMenuShipsPanel.h.
struct MainMenuTabModeColors {
    Color tabActiveColor;
    Color tabInactiveColor{0.5f, 0.5f, 0.5f, 1};
};

struct MainMenuTabModeImages {
    Sprite tabActiveImage;
    Sprite tabInactiveLeftImage;
    Sprite tabInactiveRightImage;
};

}  // namespace Quorvane
