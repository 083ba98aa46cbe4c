#pragma once

#include <string>
#include <vector>

#include "core/Game.h"
#include "platform/widgets/Sprite.h"

namespace Quorvane {

class UIMainMenuTab;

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

struct MainMenuTabModeColors {
    Color tabActiveColor;
    Color tabInactiveColor{0.5f, 0.5f, 0.5f, 1};
};

struct MainMenuTabModeImages {
    Sprite tabActiveImage;
    Sprite tabInactiveLeftImage;
    Sprite tabInactiveRightImage;
};

struct MainMenuTabs {
    Ref<UIMainMenuTab> Favorites;
    Ref<UIMainMenuTab> Shop;
    Ref<UIMainMenuTab> Port;
};

}  // namespace Quorvane
