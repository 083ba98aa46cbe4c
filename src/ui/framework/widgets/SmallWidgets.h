#pragma once

#include <vector>

#include "core/ModelNames.h"
#include "core/ticks/BackEvent.h"
#include "model/ModelFwd.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// An image that lets the pointer through where it is nearly clear.
class ThresholdImage : public Image {
public:
    float alphaHitThreshold = 0.2f;

protected:
    void OnCreate() override { alphaHitTestMinimumThreshold = alphaHitThreshold; }
};

/// An image that draws nothing and only stops the pointer.
class ImageNoDC : public Image {
public:
    ImageNoDC() { raycastTarget = true; }
    void Draw(Painter&, const Rect&) override {}

protected:
    void OnStart() override { SetSprite({}); }
};

/// No layout is rebuilt when it is enabled, so this grid needs nothing of its own.
using LayoutGridExtend = GridLayout;

/// Lets the back key press the button of its node, once someone subscribes `OnBack`.
class CancelButtonHandler : public Component {
public:
    void OnBack(FlagEventArgs& press);
};

/// Turns its node by the same angles in every frame, however long that is.
class InfinityRotation : public Component {
public:
    Vec3 speedByDirection{};

protected:
    void OnFrame() override;
};

/// Tints an arrow by how far it is engaged.
class arrowScript : public Component {
public:
    // Set by the layout.
    Ref<Image> arrowImage;
    Color normal;
    Color halfActive;
    Color active;

    /// 1, 2 or 3; any other state changes nothing.
    void ChangeArrowState(int state);
};

/// Destroys some nodes when an animation tells it to.
class gotoscale : public Component {
public:
    std::vector<Ref<Node>> clearList;

    void GoToScaleUp() { ClearObj(); }
    void ClearObj();
};

/// A prize that runs leftwards through a roulette.
class casinoItem : public Widget {
public:
    /// Shared by all items, so that the roulette slows as one.
    static inline float speedUP = 10;

    float speed = 0;
    // For the roulette to keep.
    float startSpeed = 0;
    Models::RewardPtr rewardItem;
    std::string WhatItThis;

protected:
    void OnFrame() override;
};

/// Passes an event of a chest's animation on to the flashes behind it.
class callAnimEvebnt : public Component {
public:
    void CallAnimEvent();
};

/// Marks the node that holds the battle's controls.
class IControlsHolder : public Component {};

}  // namespace Quorvane
