#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/ModelNames.h"
#include "model/json/JsonValue.h"

namespace Quorvane {

/// A named value of an event: a text, a number, a flag, null or a JSON object.
struct AnalyticsParam {
    std::string name;
    Models::JsonValue value;
};

using AnalyticsParams = std::vector<AnalyticsParam>;

/// The parameters as one JSON object, in their order.
Models::JsonValue ToJson(const AnalyticsParams& parameters);

/// Somewhere that events go. No event may carry a token, the device id or the body of a request.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual IAnalytics& Init() { return *this; }
    virtual void Event(const std::string& eventName) = 0;
    virtual void Event(const std::string& eventName, const std::string& param) = 0;
    virtual void Event(const std::string& eventName, const std::string& pName, const std::string& pValue) = 0;
    /// `values` holds a name, its value, the next name and so on.
    virtual void Event(const std::string& eventName, std::span<const std::string> values) = 0;
    virtual void Event(const std::string& eventName, const AnalyticsParams& parameters) = 0;
    /// Sends what has been buffered.
    virtual void ForceSend() {}

    /// `Event("level_up", {{"level", 3}})`
    void Event(const std::string& eventName, std::initializer_list<AnalyticsParam> parameters) {
        Event(eventName, AnalyticsParams(parameters));
    }
};

}  // namespace Quorvane
