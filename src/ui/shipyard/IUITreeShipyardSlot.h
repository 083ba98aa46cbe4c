#pragma once

#include <optional>
#include <stdexcept>

#include "core/Game.h"
#include "platform/widgets/Toggle.h"

namespace Quorvane {

/// Which halves of the line behind a card of the tree are shown.
enum class BackLineMode { None = 1, Left, Right, Both };

/// A place in the shipyard's tree.
class IUITreeShipyardSlot {
public:
    virtual ~IUITreeShipyardSlot() = default;
    virtual void SetShipID(std::optional<int> shipId) = 0;
    virtual void SetBackLineMode(BackLineMode mode) = 0;
    virtual void ForceRefresh() = 0;
    virtual void SetToggleGroup(ToggleGroup* group) = 0;
};

/// A place that can hold nothing: every call throws.
class IUITreeShipyardEmptySlot : public IUITreeShipyardSlot {
public:
    void SetShipID(std::optional<int>) override { Refuse(); }
    void SetBackLineMode(BackLineMode) override { Refuse(); }
    void ForceRefresh() override { Refuse(); }
    void SetToggleGroup(ToggleGroup*) override { Refuse(); }
    void SetBackLine(BackLineMode) { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw std::logic_error("An empty place of the shipyard tree holds no ship"); }
};

}  // namespace Quorvane
