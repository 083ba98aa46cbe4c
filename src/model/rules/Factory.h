#pragma once

#include "model/ModelFwd.h"
#include "model/json/Json.h"

namespace Moravel::Models {

/// Makes rules by "type" key from JSON that is already in hand. Unlike the serializers' tables, it starts empty.
template <class Base>
class Factory {
public:
    using Maker = std::function<std::shared_ptr<Base>(JsonView data)>;

    template <std::derived_from<Base> T>
    void Register(std::string type) {
        Register(std::move(type), [](JsonView data) { return std::make_shared<T>(Json::Convert<T>(data)); });
    }

    void Register(std::string type, Maker maker) { _makers.insert_or_assign(std::move(type), std::move(maker)); }

    /// Throws for a key that was never registered.
    std::shared_ptr<Base> Make(const std::string& type, JsonView data) const { return _makers.at(type)(data); }

    std::shared_ptr<Base> Build(JsonView data = {}) const {
        return data ? Make("default", data) : Make("default", JsonValue().Set("type", "default"));
    }

private:
    std::map<std::string, Maker> _makers;
};

using ConditionFactory = Factory<Condition>;
using CounterFactory = Factory<Counter>;
using PriceFactory = Factory<Price>;
using RewardFactory = Factory<Reward>;

}  // namespace Moravel::Models
