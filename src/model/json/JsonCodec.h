/*
 * Converts between C++ types and JSON by choosing a branch for each type at compile time. Read and
 * Write are the entry points; the helpers for records, lists, maps and pointers call back into
 * them for whatever they contain. Both directions visit a record through ForEachMember, so they
 * share one set of keys and one order. The profile is handed down unchanged and affects nulls, map
 * keys and fractions along the way.
 */
#pragma once

#include "base/DateTime.h"
#include "base/Enum.h"
#include "base/Guid.h"
#include "model/json/JsonMembers.h"
#include "model/json/JsonValue.h"

#include <optional>
#include <tuple>
#include <type_traits>

/// How each C++ type maps to JSON. Use it through Json.h.
namespace Moravel::Models::JsonCodec {

// Read prefers these overloads wherever one accepts the type. They take non-const references, so
// nothing converts on the way in: an enumeration, for example, cannot slip into the `int`
// overload.
void ReadPlain(JsonView json, bool& value, JsonProfile profile);
void ReadPlain(JsonView json, int& value, JsonProfile profile);
void ReadPlain(JsonView json, std::int64_t& value, JsonProfile profile);
void ReadPlain(JsonView json, float& value, JsonProfile profile);
void ReadPlain(JsonView json, double& value, JsonProfile profile);
void ReadPlain(JsonView json, std::string& value, JsonProfile profile);
void ReadPlain(JsonView json, DateTime& value, JsonProfile profile);
void ReadPlain(JsonView json, TimeSpan& value, JsonProfile profile);
void ReadPlain(JsonView json, Guid& value, JsonProfile profile);
void ReadPlain(JsonView json, JsonValue& value, JsonProfile profile);

JsonValue WritePlain(float value);
JsonValue WritePlain(const DateTime& value);
JsonValue WritePlain(const TimeSpan& value);
JsonValue WritePlain(const Guid& value);

/// Lowers the leading capitals: "MaxShowAmount" gives "maxShowAmount", "ID" "id" and "IAPKey" "iapKey".
std::string CamelCase(std::string_view name);
/// The keys of a member list such as "Gold, Silver".
std::vector<std::string> SplitKeys(std::string_view names);
/// The key of the member that ends a function's signature, as in "... [Member = &Ammo::Bomb]".
std::string KeyFromSignature(std::string_view signature);

void ExpectObject(JsonView json);
void ExpectArray(JsonView json);
/// Throws the error again with the place where it happened in front.
[[noreturn]] void Rethrow(std::string_view place, const JsonError& error);
void LogFailure(const JsonError& error);

// Whether T is itself an instance of Template: true for std::vector<int> and std::vector. A class
// derived from an instance does not match, and neither does a template with a value parameter,
// such as std::array.
template <class T, template <class...> class Template>
inline constexpr bool Is = false;
template <template <class...> class Template, class... Args>
inline constexpr bool Is<Template<Args...>, Template> = true;

template <class T>
concept Listed = requires { typename T::JsonBase; };
/// The battle contracts list their members as a tuple of pointers, which serves here too.
template <class T>
concept Contract = requires { std::tuple_size<std::remove_cv_t<decltype(T::Members)>>::value; };
// Types whose concrete class is chosen from the JSON by their own ReadKind, and written by
// WriteKind.
template <class T>
concept Family = requires { &T::ReadKind; };

// Declared ahead of the helpers, which call them recursively.
template <class T>
void Read(JsonView json, T& value, JsonProfile profile);
template <class T>
JsonValue Write(const T& value, JsonProfile profile);

template <auto Member>
const std::string& KeyOf() {
    // Worked out once per member, on first use. The function's signature spells out the template
    // argument, and that is where the name comes from.
    static const std::string key = KeyFromSignature(__PRETTY_FUNCTION__);
    return key;
}

template <const auto& Pointers, class Record, class Visitor>
void ForEachPointer(Record& record, Visitor& visit) {
    // Unpacks the tuple of member pointers at compile time and visits the members in the tuple's
    // order.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (visit(KeyOf<std::get<I>(Pointers)>(), record.*std::get<I>(Pointers)), ...);
    }(std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(Pointers)>>>());
}

/// Calls `visit(key, member)` for each member of a record, those of its base first.
template <class Record, class Visitor>
void ForEachMember(Record& record, Visitor& visit) {
    using T = std::remove_const_t<Record>;
    if constexpr (Listed<T>) {
        using Base = typename T::JsonBase;
        if constexpr (!std::is_void_v<Base>) {
            // Passes the record's constness on to its base, so that writing can visit a const
            // record.
            ForEachMember<std::conditional_t<std::is_const_v<Record>, const Base, Base>>(record, visit);
        }
        static const std::vector<std::string> keys = SplitKeys(T::JsonKeys);
        record.VisitJsonMembers([&](auto&... members) {
            // The comma fold runs from left to right, so the nth key meets the nth member. The key
            // list must name every member in the same order; with too few names, `at` throws. A
            // record without members leaves the index unused.
            [[maybe_unused]] std::size_t index = 0;
            (visit(keys.at(index++), members), ...);
        });
    } else {
        static_assert(Contract<T>, "This type has no JSON form: give it JSON_MEMBERS.");
        if constexpr (requires { T::BaseMembers; }) ForEachPointer<T::BaseMembers>(record, visit);
        ForEachPointer<T::Members>(record, visit);
    }
}

template <class T>
void ReadAt(std::string_view place, JsonView json, T& value, JsonProfile profile) {
    try {
        Read(json, value, profile);
    } catch (const JsonError& error) {
        Rethrow(place, error);
    }
}

/// Reads members out of an object. One that is missing or null keeps its value.
struct MemberReader {
    JsonView object;
    JsonProfile profile;

    template <class T>
    void operator()(std::string_view key, T& member) const {
        // Because a null is skipped before Read sees it, it does not clear an optional or pointer
        // member that already holds a value.
        if (const JsonView json = object.FindIgnoringCase(key); !json.IsNull()) ReadAt(key, json, member, profile);
    }
};

struct MemberWriter {
    JsonProfile profile;
    JsonValue object = JsonValue::Object();

    template <class T>
    void operator()(std::string_view key, const T& member) {
        JsonValue json = Write(member, profile);
        // Leaving out a null loses nothing when the result is read into a fresh record, since a
        // missing member and a null one both keep the default.
        if (!json.IsNull() || profile == JsonProfile::Defaults) object.Set(key, std::move(json));
    }
};

template <class T>
void ReadRecord(JsonView json, T& record, JsonProfile profile) {
    ExpectObject(json);
    MemberReader reader{json, profile};
    if constexpr (Is<T, std::pair>) {
        reader("key", record.first);
        reader("value", record.second);
    } else {
        ForEachMember(record, reader);
    }
    // Runs once all members are in, so a record can check them against each other, as GlobalOffer
    // does with its duration and cooldown. An enclosing ReadAt adds the place to an error thrown
    // here.
    if constexpr (requires { record.OnRead(); }) record.OnRead();
}

template <class T>
JsonValue WriteRecord(const T& record, JsonProfile profile) {
    MemberWriter writer{profile};
    if constexpr (Is<T, std::pair>) {
        writer("key", record.first);
        writer("value", record.second);
    } else {
        ForEachMember(record, writer);
    }
    // A member of a local object is not moved implicitly on return; without std::move the whole
    // JSON would be copied.
    return std::move(writer.object);
}

/// An enumerator is read from its number or from its name.
template <class T>
void ReadEnum(JsonView json, T& value, JsonProfile profile) {
    // A text that ParseEnum does not recognise goes on to the number reader, where "7" gives 7 and
    // a word throws. The number is not compared with the enumerators, so a switch over the result
    // must cope with other values.
    if (const std::optional<T> named = json.IsString() ? ParseEnum<T>(json.AsString()) : std::nullopt) {
        value = *named;
        return;
    }
    int number = 0;
    ReadPlain(json, number, profile);
    value = static_cast<T>(number);
}

template <class T>
void ReadPointer(JsonView json, std::shared_ptr<T>& pointer, JsonProfile profile) {
    if constexpr (Family<T>) {
        // ReadKind is handed a null as well, unlike the branches below. The cast gives null when
        // the object is of a class that this pointer cannot hold.
        pointer = std::dynamic_pointer_cast<T>(T::ReadKind(json, profile));
        if (!pointer) throw JsonError("this \"type\" is not allowed here");
    } else if (json.IsNull()) {
        pointer.reset();
    } else {
        // Filled before it replaces the old object, so a failed read leaves the pointer as it was.
        // The const is dropped because the object must be written to first.
        auto created = std::make_shared<std::remove_const_t<T>>();
        Read(json, *created, profile);
        pointer = std::move(created);
    }
}

template <class T>
void ReadList(JsonView json, std::vector<T>& list, JsonProfile profile) {
    ExpectArray(json);
    // Replaces the former contents. Null elements are not skipped as null members are: each goes
    // to Read, so positions stay aligned with the array.
    list.assign(json.Size(), T{});
    for (std::size_t i = 0; i < list.size(); ++i) ReadAt(std::to_string(i), json.At(i), list[i], profile);
}

template <class Map>
void ReadMap(JsonView json, Map& map, JsonProfile profile) {
    // A table tolerates bad entries: one that fails is logged and left out, and the rest still
    // load. In any other map the first failure ends the read.
    constexpr bool isTable = requires { typename Map::TableItem; };
    ExpectObject(json);
    map.clear();
    for (const auto& [name, member] : json.Members()) {
        if (isTable && name == "_id") continue;
        // This covers every class type, strings and optionals included; a null for a plain number
        // or an enumeration still goes to Read.
        if (member.IsNull() && std::is_class_v<typename Map::mapped_type>) continue;  // A record that was cleared.
        try {
            typename Map::key_type key{};
            typename Map::mapped_type value{};
            // The name is read as a JSON string of its own, so "42" can become an integer key. If
            // two names give the same key, the later one wins.
            ReadAt(name, JsonValue(std::string(name)), key, profile);
            ReadAt(name, member, value, profile);
            map.insert_or_assign(std::move(key), std::move(value));
        } catch (const JsonError& error) {
            if (!isTable) throw;
            LogFailure(error);
        }
    }
}

template <class Map>
JsonValue WriteMap(const Map& map, JsonProfile profile) {
    JsonValue object = JsonValue::Object();
    for (const auto& [key, value] : map) {
        const JsonValue name = Write(key, profile);
        // A key that is not written as a string uses its JSON text: the integer 3 becomes "3", and
        // an enumerator becomes its number.
        const std::string text = name.IsString() ? name.AsString() : name.Dump();
        object.Set(profile == JsonProfile::Shared ? CamelCase(text) : text, Write(value, profile));
    }
    return object;
}

template <class T>
void Read(JsonView json, T& value, JsonProfile profile) {
    // The first matching branch wins, so the order counts. A type that nothing else claims is
    // treated as a record, and one without listed members then fails to compile in ForEachMember.
    if constexpr (requires { ReadPlain(json, value, profile); }) {
        ReadPlain(json, value, profile);
    } else if constexpr (requires { value.ReadJson(json, profile); }) {
        value.ReadJson(json, profile);
    } else if constexpr (std::is_enum_v<T>) {
        ReadEnum(json, value, profile);
    } else if constexpr (Is<T, std::optional>) {
        value.reset();
        if (!json.IsNull()) Read(json, value.emplace(typename T::value_type{}), profile);
    } else if constexpr (Is<T, std::shared_ptr>) {
        ReadPointer(json, value, profile);
    } else if constexpr (Is<T, std::vector>) {
        ReadList(json, value, profile);
    } else if constexpr (requires { typename T::mapped_type; }) {
        ReadMap(json, value, profile);
    } else {
        ReadRecord(json, value, profile);
    }
}

template <class T>
JsonValue Write(const T& value, JsonProfile profile) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan> ||
                         std::is_same_v<T, Guid>) {
        return WritePlain(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_base_of_v<JsonView, T>) {
        return JsonValue(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (Is<T, std::optional> || Is<T, std::shared_ptr>) {
        // An empty optional or pointer becomes null, which MemberWriter then leaves out unless the
        // profile is Defaults.
        return value ? Write(*value, profile) : JsonValue();
    } else if constexpr (Family<T>) {
        return T::WriteKind(value, profile);
    } else if constexpr (Is<T, std::vector>) {
        JsonValue array = JsonValue::Array();
        for (const auto& element : value) array.Add(Write(element, profile));
        return array;
    } else if constexpr (requires { typename T::mapped_type; }) {
        return WriteMap(value, profile);
    } else {
        return WriteRecord(value, profile);
    }
}

}  // namespace Moravel::Models::JsonCodec
