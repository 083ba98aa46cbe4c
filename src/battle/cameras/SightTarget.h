#pragma once

namespace Quorvane {

/// A thing that wants to know when a camera's line of sight falls on it, as the tutorial's markers do. It sits as a
/// component on the node of the collider that the sight strikes.
class ISightTarget {
public:
    virtual ~ISightTarget() = default;

    virtual void OnSighted() = 0;
};

}  // namespace Quorvane
