#pragma once

#include "core/components/BaseBehaviour.h"
#include "platform/widgets/Text.h"

namespace Quorvane {

/// The line of the spectator's plate that, while no ship afloat shows in the view, says where the nearest one lies,
/// or that none is left.
class SpectatorLookOut final : public BaseBehaviour {
public:
    Ref<Text> line;  // Set by the layout, on a node below this one.

private:
    void OnLateFrame() override;
};

}  // namespace Quorvane
