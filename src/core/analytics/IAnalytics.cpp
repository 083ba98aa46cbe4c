/*
 * Copies the parameters one by one into a new JSON object, keyed by name.
 */
#include "core/analytics/IAnalytics.h"

namespace Quorvane {

Models::JsonValue ToJson(const AnalyticsParams& parameters) {
    auto object = Models::JsonValue::Object();
    for (const auto& [name, value] : parameters) object.Set(name, value);
    return object;
}

}  // namespace Quorvane
