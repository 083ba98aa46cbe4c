#pragma once

#include "core/ModelNames.h"
#include "model/Names.h"
#include "model/rules/Price.h"

namespace Quorvane {

/// Orders prices by kind alone: none, then silver, then gold. Any other price equals every price, which is no strict
/// order: leave such ships out of a sort.
struct ShipPriceComparer {
    static int Compare(const Models::PricePtr& x, const Models::PricePtr& y) {
        if (!x || !y) return (x != nullptr) - (y != nullptr);
        const auto* left = x->As<Models::MoneyPrice>();
        const auto* right = y->As<Models::MoneyPrice>();
        if (!left || !right) return 0;
        return (left->Kind == Models::MoneyKinds::Gold) - (right->Kind == Models::MoneyKinds::Gold);
    }

    bool operator()(const Models::PricePtr& x, const Models::PricePtr& y) const { return Compare(x, y) < 0; }
};

}  // namespace Quorvane
