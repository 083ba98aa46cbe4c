#pragma once

#include "model/json/JsonCodec.h"

/// Converts between JSON and numbers, texts, dates, enumerations, optionals, vectors, maps and records
/// (see JsonMembers.h). Keys are read without regard to case, unknown ones are ignored and a null keeps the default.
/// Safe on any thread.
namespace Moravel::Models::Json {

template <class T>
JsonValue FromObject(const T& data, JsonProfile profile = JsonProfile::Shared) {
    return JsonCodec::Write(data, profile);
}

template <class T>
std::string Serialize(const T& data, JsonProfile profile = JsonProfile::Shared) {
    return FromObject(data, profile).Dump();
}

/// Null gives the default of T. Throws JsonError when the value does not fit.
template <class T>
T Convert(JsonView data, JsonProfile profile = JsonProfile::Shared) {
    T value{};
    if (!data.IsNull()) JsonCodec::Read(data, value, profile);
    return value;
}

/// An empty text gives the default of T; ask for an `optional` to tell it apart. Throws JsonError.
template <class T = JsonValue>
T Deserialize(std::string_view text, JsonProfile profile = JsonProfile::Shared) {
    return text.empty() ? T{} : Convert<T>(JsonValue::Parse(text), profile);
}

/// Like Convert, but a failure is logged, reported to `onError` and answered with the default of T.
template <class T>
T ToObject(JsonView data, const std::function<void(const std::string&)>& onError = {}) {
    try {
        return Convert<T>(data);
    } catch (const JsonError& error) {
        JsonCodec::LogFailure(error);
        if (onError) onError(error.what());
        return T{};
    }
}

}  // namespace Moravel::Models::Json
