#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// What a record's header needs in order to be read and written by Json.h. A member list is a template that costs
// nothing until some file converts the record.

/// Lists a record's members in the order they are written. Each one's key is its name in camel case.
/// A record that also has `void OnRead()` gets that called once it is filled; it may throw JsonError to refuse it.
#define JSON_MEMBERS(...) JSON_MEMBERS_AS(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__)

/// The same where a key differs from its member's name: `keys` holds all of them, parted by commas.
#define JSON_MEMBERS_AS(keys, ...) JSON_MEMBERS_OF(void, keys __VA_OPT__(, ) __VA_ARGS__)

/// The members that a record adds after those of its base.
#define JSON_DERIVED(Base, ...) JSON_MEMBERS_OF(Base, #__VA_ARGS__, __VA_ARGS__)

#define JSON_MEMBERS_OF(Base, keys, ...)           \
    using JsonBase = Base;                         \
    static constexpr const char* JsonKeys = keys;  \
    template <class Visitor>                       \
    void VisitJsonMembers(Visitor&& visit) {       \
        visit(__VA_ARGS__);                        \
    }                                              \
    template <class Visitor>                       \
    void VisitJsonMembers(Visitor&& visit) const { \
        visit(__VA_ARGS__);                        \
    }

/// Marks the base of a family whose class is chosen by the JSON object's content. Hold one by `shared_ptr<const T>`.
#define JSON_FAMILY(Base)                                                                                          \
    static std::shared_ptr<const Base> ReadKind(::Moravel::Models::JsonView json, ::Moravel::Models::JsonProfile); \
    static ::Moravel::Models::JsonValue WriteKind(const Base& value, ::Moravel::Models::JsonProfile)

namespace Moravel::Models {

class JsonValue;
class JsonView;

enum class JsonProfile {
    /// Leaves null members out, writes map keys in camel case and cuts fractions off integers.
    Shared,
    /// Writes null members, keeps map keys as they are and refuses a fraction for an integer.
    Defaults,
};

/// A collection of named records. Its reader skips the member "_id" and leaves out, with an error in the log,
/// an entry that cannot be read.
template <class Item>
struct JsonTable : std::map<std::string, Item, std::less<>> {
    using TableItem = Item;

    const Item* Find(std::string_view name) const {
        const auto found = this->find(name);
        return found == this->end() ? nullptr : &found->second;
    }
};

}  // namespace Moravel::Models
