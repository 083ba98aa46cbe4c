#pragma once

#include <optional>
#include <vector>

#include "base/DateTime.h"
#include "base/Guid.h"
#include "model/json/JsonMembers.h"
#include "model/json/JsonValue.h"

/// The form in which a document store would keep the static data: one namespace for each collection, plain records
/// that check nothing. The game reads its data in the model's form and uses none of these.
///
/// A document's `Id` is its identity in the store; the number beside it is the entry's in the game data.
namespace Moravel::DataAccess::Contracts {

/// What a document leaves out stays null, which is not the same as empty.
using String = std::optional<std::string>;
template <class Item>
using List = std::optional<std::vector<Item>>;

/// The "=" keeps a key out of camel case.
template <class K>
struct KeyValue {
    K Key{};
    double Value = 0;
    JSON_MEMBERS_AS("=Key, =Value", Key, Value)
};

// Shapes that several collections use under names of their own. `Type` picks the rule's kind, `Kind` what is counted.

struct KindAmount {
    String Kind;
    String Type;
    int Value = 0;
    JSON_MEMBERS(Kind, Type, Value)
};

struct ReferenceAmount {
    String Reference;
    String Type;
    int Value = 0;
    JSON_MEMBERS(Reference, Type, Value)
};

struct ModelAmount {
    String Kind;
    String Type;
    int Value = 0;
    std::optional<int> Model;
    JSON_MEMBERS(Kind, Type, Value, Model)
};

struct KindEffect {
    String Kind;
    String Type;
    double Value = 0;
    JSON_MEMBERS(Kind, Type, Value)
};

struct TypedAmount {
    String Type;
    String Kind;
    int Value = 0;
    JSON_MEMBERS(Type, Kind, Value)
};

struct ShipModel {
    int Model = 0;
    String Type;
    JSON_MEMBERS(Model, Type)
};

struct PlainCounter {
    int Default = 0;
    int Maximum = 0;
    String Path;
    String Type;
    JSON_MEMBERS(Default, Maximum, Path, Type)
};

struct PeriodicCounter {
    int Default = 0;
    int Maximum = 0;
    String Path;
    int Period = 0;
    String Type;
    JSON_MEMBERS(Default, Maximum, Path, Period, Type)
};

struct OfferCondition {
    int Model = 0;
    String Type;
    std::optional<int> Period;
    std::optional<bool> ZeroDay;
    JSON_MEMBERS(Model, Type, Period, ZeroDay)
};

struct FlagCondition {
    bool Flag = false;
    String Type;
    JSON_MEMBERS(Flag, Type)
};

}  // namespace Moravel::DataAccess::Contracts
