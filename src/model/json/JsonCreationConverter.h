#pragma once

#include "model/json/JsonCodec.h"

#include <mutex>
#include <shared_mutex>

namespace Moravel::Models {

/// Chooses the class of a JSON object within one family by its "type" member, then fills it like any record.
template <class Base>
class JsonCreationConverter {
public:
    /// Makes `T` the class for a key, in place of any earlier one. This is how the game puts its display
    /// subclasses in; register them before the static data is read.
    template <std::derived_from<Base> T>
    void Register(std::string_view type) {
        const std::unique_lock lock(_mutex);
        _kinds[std::string(type)].push_back(KindOf<T>());
    }

    /// Makes `T` the class for every other key. Without one, an unknown key fails the read.
    template <std::derived_from<Base> T>
    void RegisterFallback() {
        const std::unique_lock lock(_mutex);
        _fallback = KindOf<T>();
    }

    std::shared_ptr<const Base> Read(JsonView json, JsonProfile profile) const {
        JsonCodec::ExpectObject(json);
        const JsonView type = json.FindIgnoringCase("type");
        if (!type) throw JsonError("the member \"type\" is missing");
        const std::string key = type.IsString() ? type.AsString() : type.Dump();
        const std::vector<Kind> kinds = KindsFor(key);
        if (kinds.empty()) throw JsonError("unknown type \"" + key + "\"");
        return kinds.back().read(json, profile);
    }

    JsonValue Write(const Base& value, JsonProfile profile) const {
        for (const Kind& kind : KindsFor(value.Type)) {
            if (JsonValue json = kind.write(value, profile)) return json;
        }
        return JsonCodec::WriteRecord(value, profile);
    }

private:
    struct Kind {
        std::shared_ptr<const Base> (*read)(JsonView, JsonProfile);
        /// Answers no node for a value of another class.
        JsonValue (*write)(const Base&, JsonProfile);
    };

    template <class T>
    static Kind KindOf() {
        const auto read = [](JsonView json, JsonProfile profile) -> std::shared_ptr<const Base> {
            auto created = std::make_shared<T>();
            JsonCodec::ReadRecord(json, *created, profile);
            return created;
        };
        const auto write = [](const Base& value, JsonProfile profile) {
            const auto* typed = dynamic_cast<const T*>(&value);
            return typed ? JsonCodec::WriteRecord(*typed, profile) : JsonValue();
        };
        return {read, write};
    }

    /// Oldest first, and a copy: reading a nested rule comes back here.
    std::vector<Kind> KindsFor(const std::string& type) const {
        const std::shared_lock lock(_mutex);
        if (const auto found = _kinds.find(type); found != _kinds.end()) return found->second;
        return _fallback ? std::vector<Kind>{*_fallback} : std::vector<Kind>{};
    }

    mutable std::shared_mutex _mutex;
    std::map<std::string, std::vector<Kind>> _kinds;
    std::optional<Kind> _fallback;
};

}  // namespace Moravel::Models
