#pragma once

#include "core/Game.h"

namespace Quorvane {

/// What the cameras need of the interface drawn over them: the open sea between its controls, where a drag turns the
/// view, and the mark that shows the view is zoomed. The interface's root provides it.
class ICameraScreen {
public:
    virtual ~ICameraScreen() = default;

    /// The pointer went down on the open sea and is still held.
    virtual bool NotUIHeld() const = 0;
    /// True for the frame in which the pointer let go of the open sea.
    virtual bool NotUIReleasing() const = 0;
    virtual void SetZoom(bool enabled) = 0;
};

}  // namespace Quorvane
