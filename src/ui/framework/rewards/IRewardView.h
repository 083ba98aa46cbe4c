#pragma once

#include <string>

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

}  // namespace Quorvane
