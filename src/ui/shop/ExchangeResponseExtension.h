#pragma once

#include "core/ModelNames.h"
#include "model/rest/StaticRecords.h"

/// The price of an exchange from the static tiers. The backend prices an exchange with the same function, so the two
/// always agree on what it costs.
namespace Quorvane::ExchangeResponseExtension {

/// What `targetValue` of the target currency costs in the source currency.
inline int GetSourceValue(const Rest::ExchangeResponse& response, int targetValue) {
    return response.GetSourceValue(targetValue);
}

/// Whether the player has the source currency that it costs.
bool Check(const Rest::ExchangeResponse& response, int targetValue);

}  // namespace Quorvane::ExchangeResponseExtension
