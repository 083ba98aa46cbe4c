#pragma once

#include <string>

#include "model/ModelFwd.h"
#include "platform/widgets/Sprite.h"

namespace Quorvane {

/// What a screen can ask of a reward without knowing its class: `reward->As<IRewardView>()`, which is null for the
/// kinds that are never shown.
class IRewardView {
public:
    virtual ~IRewardView() = default;

    virtual int GetValue() const = 0;
    /// The type and the kind together: equal for rewards of the same thing.
    virtual std::string GetFullType() const = 0;
    virtual std::string GetKind() const = 0;
    virtual std::string GetType() const = 0;
    virtual Platform::Sprite GetIcon() const = 0;
    virtual std::string GetDescription() const = 0;
    /// Whether several of these add up to one amount.
    virtual bool GetMultiContains() const = 0;
};

/// The view of a reward; null for no reward, and for the kinds that are never shown.
const IRewardView* ViewOf(const Moravel::Models::Reward* reward);
inline const IRewardView* ViewOf(const Moravel::Models::RewardPtr& reward) {
    return ViewOf(reward.get());
}

}  // namespace Quorvane
