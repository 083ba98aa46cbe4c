#pragma once

#include <optional>

#include "backend/http/IHttpConnection.h"
#include "core/ModelNames.h"
#include "model/json/Json.h"

namespace Quorvane {

/// Reads the body of an answer as a `T`. Throws `JsonError` for anything else, an empty body included.
template <class T>
T ParseAnswer(const std::string& text) {
    return Json::Convert<T>(Models::JsonValue::Parse(text));
}

/// A success callback for a request whose answer is a `T`. An answer that is not one goes to `onFailure`.
///
///     api.SendPost(url, "", ReadAnswer<Rest::QueueResponse>(Guard(onQueue), onFailure), onFailure);
template <class T>
TextCallback ReadAnswer(std::function<void(const T&)> onLoad, TextCallback onFailure,
                        T (*read)(const std::string&) = ParseAnswer<T>) {
    return [=](const std::string& text) {
        std::optional<T> answer;
        try {
            answer = read(text);
        } catch (const Models::JsonError& error) {
            if (onFailure) onFailure(error.what());
        }
        if (answer && onLoad) onLoad(*answer);
    };
}

}  // namespace Quorvane
