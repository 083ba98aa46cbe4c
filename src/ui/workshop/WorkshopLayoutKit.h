#pragma once

#include "base/Curve.h"
#include "ui/framework/UIEnums.h"
#include "ui/theme/Theme.h"

// Pieces that the workshop's layouts share.
namespace Quorvane {

class UIWorkshopBasePanelAnimation;
class UIWorkshopCannonsUpgradePanel;
class UIWorkshopIconAnimation;
class UIWorkshopPanelMoveAnimation;
class UIWorkshopSideButtonsAnimationHelper;
class UIWorkshopShipUpgradePanel;
class UIWorkshopTextCharacterSpacingAnimation;
class UIWorkshopUpgradePanelBase;

/// Quick at first, and settling gently.
Curve SmoothCurve();
Ref<UIWorkshopIconAnimation> AddIconAnimation(const Theme::Made<Image>& icon);
Ref<UIWorkshopTextCharacterSpacingAnimation> AddSpacingAnimation(const Theme::Made<Text>& text);
/// A side tab that stands a little forward while it is on.
Ref<UIWorkshopSideButtonsAnimationHelper> AddSideButtonAnimation(Toggle& toggle);
/// Slides the node in from `offset` to its place.
Ref<UIWorkshopPanelMoveAnimation> AddSlide(Node& node, Vec2 offset);
/// Fades and slides a panel in; an upgrade panel's buttons drop into place after it.
Ref<UIWorkshopBasePanelAnimation> AddPanelAnimation(Node& panel);

/// The icon, name, figures, the two lines and the buttons of one ship part.
UIWorkshopShipUpgradePanel& LayShipPartPanel(Node& parent, Sprite icon, std::string_view name, UIEnums upgradeKey,
                                             UIEnums skipKey);
/// One characteristic of a gun.
UIWorkshopCannonsUpgradePanel& LayCannonBar(Node& parent, Sprite icon, std::string_view name, UIEnums key);

}  // namespace Quorvane
